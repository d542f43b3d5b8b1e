#include "platform/web/FrameWorkMeter.h"

#include <cstdio>

namespace web {

void FrameWorkMeter::Record(double workMs, double sinceNavigationMs, bool mainMenuDrawn) {
    if (!counting()) {
        // The frame that first draws the menu ends the start-up; its own work belongs to it.
        if (mainMenuDrawn) firstMenuMs_ = sinceNavigationMs;
        return;
    }
    if (workMs > worstMs_) {
        worstMs_ = workMs;
        worstFrame_ = frames_;
    }
    if (workMs > kBudgetMs) ++overBudget_;
    totalMs_ += workMs;
    ++frames_;
}

std::string FrameWorkMeter::Json() const {
    char text[224];
    std::snprintf(text, sizeof text,
                  "{\"firstMenuMs\":%.1f,\"frames\":%d,\"totalMs\":%.1f,\"worstMs\":%.2f,"
                  "\"worstFrame\":%d,\"overBudget\":%d}",
                  firstMenuMs_, frames_, totalMs_, worstMs_, worstFrame_, overBudget_);
    return text;
}

}  // namespace web
