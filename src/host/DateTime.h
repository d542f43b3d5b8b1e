#pragma once
// A moment in local or universal time, counted in 100-nanosecond ticks since 0001-01-01 00:00
// of the proleptic Gregorian calendar.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

struct DateTime {
    enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

    std::int64_t ticks = 0;
    Kind kind = Kind::Local;

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    // Fields must name a real date from year 1 to 9999 and a time up to 23:59:59.
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                              Kind kind = Kind::Local);
    // A local moment from a clock reading, in ticks since 1970-01-01 00:00 UTC, and the zone's
    // offset from UTC at that moment; backends build their local clock from it.
    static DateTime LocalFromUnix(std::int64_t unixTicks, std::int64_t utcOffsetSeconds);
    // One 64-bit number for storing: the kind in the top two bits, the ticks below.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t packed);

    // "yyyy-mm-dd hh:mm:ss"
    std::string ToString() const;
    // Reads exactly that shape naming a real date and time; nothing otherwise.
    static std::optional<DateTime> Parse(std::string_view text, Kind kind = Kind::Local);
    // Negative when `earlier` is in fact later; the kinds are not converted.
    double SecondsSince(const DateTime& earlier) const;
};

}  // namespace host
