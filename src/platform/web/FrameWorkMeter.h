#pragma once
// What each frame's own work cost in the browser: the time from the frame's start to the
// return of its last GL call (the GPU's drawing runs after, elsewhere). Frames are counted
// from the first one that drew the main menu, scene changes included; the page reads the
// figures for the performance report.

#include <string>

namespace web {

class FrameWorkMeter {
public:
    static constexpr double kBudgetMs = 8.0;

    // `sinceNavigationMs`: when the frame ended, from the page's navigation.
    void Record(double workMs, double sinceNavigationMs, bool mainMenuDrawn);

    bool counting() const { return firstMenuMs_ >= 0.0; }
    double firstMenuMs() const { return firstMenuMs_; }
    double worstMs() const { return worstMs_; }
    int frames() const { return frames_; }
    int overBudget() const { return overBudget_; }
    double totalMs() const { return totalMs_; }
    // {"firstMenuMs":..,"frames":..,"totalMs":..,"worstMs":..,"worstFrame":..,"overBudget":..}
    std::string Json() const;

private:
    double firstMenuMs_ = -1.0;
    double totalMs_ = 0.0;
    double worstMs_ = 0.0;
    int worstFrame_ = -1;
    int frames_ = 0;
    int overBudget_ = 0;
};

}  // namespace web
