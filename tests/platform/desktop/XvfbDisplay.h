#pragma once
// A display for drawing tests: the one in DISPLAY when there is one, otherwise a private Xvfb
// server started here (and stopped again by the destructor). Mesa's software renderer is asked
// for, so the pictures do not depend on a GPU.

#include <sys/types.h>

#include <string>

namespace desktop_test {

class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ready() const { return ready_; }
    // Why there is no display, for the skip message.
    const std::string& problem() const { return problem_; }

private:
    bool Start();

    bool ready_ = false;
    std::string problem_;
    pid_t server_ = -1;
};

}  // namespace desktop_test
