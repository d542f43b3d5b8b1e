#pragma once
// What each frame's own work cost in the browser: the time from the frame's start to the
// return of its last GL call (the GPU's drawing runs after, elsewhere). Frames are counted
// from the first one that drew the main menu, scene changes included; the page reads the
// figures for the performance report, with the slowest frames and the scene each showed.

#include <string>
#include <string_view>
#include <vector>

namespace web {

class FrameWorkMeter {
public:
    static constexpr double kBudgetMs = 8.0;
    // How many of the slowest frames are kept.
    static constexpr size_t kSlowestKept = 5;

    struct Frame {
        double ms;
        int index;          // counted from the first frame after the first menu frame
        std::string scene;  // what it showed (and built), e.g. "MainMenu building Shop"
    };

    // `sinceNavigationMs`: when the frame ended, from the page's navigation.
    void Record(double workMs, double sinceNavigationMs, bool mainMenuDrawn,
                std::string_view scene = {});

    bool counting() const { return firstMenuMs_ >= 0.0; }
    double firstMenuMs() const { return firstMenuMs_; }
    double worstMs() const { return slowest_.empty() ? 0.0 : slowest_.front().ms; }
    int frames() const { return frames_; }
    int overBudget() const { return overBudget_; }
    double totalMs() const { return totalMs_; }
    // The slowest first.
    const std::vector<Frame>& slowest() const { return slowest_; }
    // {"firstMenuMs":..,"frames":..,"totalMs":..,"worstMs":..,"worstFrame":..,"overBudget":..,
    //  "slowest":[{"ms":..,"frame":..,"scene":".."},..]}
    std::string Json() const;

private:
    double firstMenuMs_ = -1.0;
    double totalMs_ = 0.0;
    int frames_ = 0;
    int overBudget_ = 0;
    std::vector<Frame> slowest_;
};

}  // namespace web
