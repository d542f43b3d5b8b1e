#pragma once
// A moment in local or universal time, counted in 100-nanosecond ticks since 0001-01-01 00:00.

#include <cstdint>
#include <string>

namespace host {

struct DateTime {
    enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

    std::int64_t ticks = 0;
    Kind kind = Kind::Local;

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                              Kind kind = Kind::Local);
    static DateTime NowLocal();
    // "yyyy-mm-dd hh:mm:ss"
    std::string ToString() const;
    double SecondsSince(const DateTime& earlier) const;
};

}  // namespace host
