#include "platform/web/FrameWorkMeter.h"

#include <algorithm>
#include <cstdio>

namespace web {

void FrameWorkMeter::Record(double workMs, double sinceNavigationMs, bool mainMenuDrawn,
                            std::string_view scene) {
    if (!counting()) {
        // The frame that first draws the menu ends the start-up; its own work belongs to it.
        if (mainMenuDrawn) firstMenuMs_ = sinceNavigationMs;
        return;
    }
    const auto slower = [](const Frame& a, const Frame& b) { return a.ms > b.ms; };
    if (slowest_.size() < kSlowestKept || workMs > slowest_.back().ms) {
        const Frame frame{workMs, frames_, std::string(scene)};
        slowest_.insert(std::upper_bound(slowest_.begin(), slowest_.end(), frame, slower), frame);
        if (slowest_.size() > kSlowestKept) slowest_.pop_back();
    }
    if (workMs > kBudgetMs) ++overBudget_;
    totalMs_ += workMs;
    ++frames_;
}

std::string FrameWorkMeter::Json() const {
    char text[224];
    std::snprintf(text, sizeof text,
                  "{\"firstMenuMs\":%.1f,\"frames\":%d,\"totalMs\":%.1f,\"worstMs\":%.2f,"
                  "\"worstFrame\":%d,\"overBudget\":%d,\"slowest\":[",
                  firstMenuMs_, frames_, totalMs_, worstMs(),
                  slowest_.empty() ? -1 : slowest_.front().index, overBudget_);
    std::string json = text;
    for (const Frame& f : slowest_) {
        // Scene names are the game's own: letters, digits and spaces, nothing to escape.
        std::snprintf(text, sizeof text, "%s{\"ms\":%.2f,\"frame\":%d,\"scene\":\"",
                      &f == &slowest_.front() ? "" : ",", f.ms, f.index);
        json += text + f.scene + "\"}";
    }
    return json + "]}";
}

}  // namespace web
