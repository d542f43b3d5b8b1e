#pragma once
// Seconds shown as minutes and seconds: "01" + separator + "15" for 75.3 s. The seconds are
// rounded after the modulo, so 59.6 s reads "00" + separator + "60".

#include <string>

class ClockText {
public:
    ClockText() = delete;
    static std::string Format(float seconds, const std::string& separator);
};
