/*
 * Turns a count of seconds into zero-padded minute and second text.
 */
#include "levels/ClockText.h"

#include <cmath>
#include <cstdio>

std::string ClockText::Format(float seconds, const std::string& separator) {
    // The cast drops the fraction first, so 119.4 gives 1 minute and a rest of 59.
    const int minutes = static_cast<int>(seconds) / 60;
    const float rest = std::fmod(seconds, 60.0f);
    const long secs = std::lround(rest);  // halves away from zero
    char m[16], s[16];
    std::snprintf(m, sizeof m, "%02d", minutes);
    std::snprintf(s, sizeof s, "%02ld", secs);
    return std::string(m) + separator + s;
}
