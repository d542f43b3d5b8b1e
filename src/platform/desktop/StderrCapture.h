#pragma once
// Catches what libraries write to the process's standard error while it lives (the sound
// libraries report a machine without a sound card there, line after line), so the backend
// can hand those lines to the log instead of the player's terminal.

#include <cstdio>
#include <string>
#include <vector>

namespace desktop {

class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Puts standard error back and returns the lines written meanwhile (none when the capture
    // could not start, in which case they went to standard error as usual).
    std::vector<std::string> Finish();

private:
    int saved_ = -1;
    std::FILE* file_ = nullptr;
};

}  // namespace desktop
