/*
 * Converts between calendar fields, text, a packed integer and ticks, going through whole days.
 * The calendar helpers count days from 1970 while ticks start at year 1, so FromCivil adds
 * kDaysBeforeUnixEpoch and ToString subtracts it. Parse validates its fields before handing them
 * to FromCivil, which only asserts them.
 */
#include "host/DateTime.h"

#include <cassert>
#include <charconv>
#include <cstdio>

namespace host {

namespace {

constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;

// Rounds towards minus infinity, where plain division rounds towards zero: -1 / 400 gives 0, and
// the nonzero remainder with differing signs lowers it to -1. With a positive divisor the rest is
// then never negative.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days from 1970-01-01 to a proleptic Gregorian date, counted in 400-year eras that start on
// 1 March so the leap day falls at the end of each year (Howard Hinnant's days_from_civil).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February belong to the year that began the previous March.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before a month: 0 for March, 31 for
    // April, 61 for May.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month, day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days so that dividing by 365 does not overshoot. Day 1460 is the leap day
    // closing the fourth year: 1460 / 365 would give 4, but (1460 - 1) / 365 gives 3.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

constexpr std::int64_t kDaysBeforeUnixEpoch = -DaysFromCivil(1, 1, 1);
static_assert(kDaysBeforeUnixEpoch == 719162);

constexpr bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// A date that does not exist: a programming error for FromCivil (checked in debug builds), bad
// data for Parse.
constexpr bool IsCivil(int y, int mo, int d, int h, int mi, int s) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || y > 9999 || mo < 1 || mo > 12) return false;
    const int monthLength = mo == 2 && IsLeapYear(y) ? 29 : kDays[mo - 1];
    return d >= 1 && d <= monthLength && h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

// Reads `width` decimal digits of `text` from `pos`.
bool ReadDigits(std::string_view text, size_t pos, size_t width, int& out) {
    if (pos + width > text.size()) return false;
    // Checked by hand because from_chars would accept a minus sign. With digits alone and widths
    // of at most four, the conversion cannot fail or overflow an int.
    for (size_t i = pos; i < pos + width; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + width, out);
    return true;
}

constexpr int kKindShift = 62;
// The low 62 bits hold about 4.6e18, enough for the last tick of year 9999 at about 3.2e18.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << kKindShift) - 1;

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             Kind kind) {
    assert(IsCivil(year, month, day, hour, minute, second));
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysBeforeUnixEpoch;
    const std::int64_t seconds = (hour * 60 + minute) * 60 + second;
    return {days * kTicksPerDay + seconds * kTicksPerSecond, kind};
}

DateTime DateTime::LocalFromUnix(std::int64_t unixTicks, std::int64_t utcOffsetSeconds) {
    return {kDaysBeforeUnixEpoch * kTicksPerDay + unixTicks + utcOffsetSeconds * kTicksPerSecond,
            Kind::Local};
}

// Local has the value 2 and so sets the sign bit: packed local times are negative numbers.
std::int64_t DateTime::ToBinary() const {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(kind) << kKindShift) |
           (ticks & kTicksMask);
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    // The unsigned shift brings in zeros, so the kind reads as 0 to 3; both 2 and 3 become Local.
    const auto kindBits = static_cast<std::uint64_t>(packed) >> kKindShift;
    const Kind kind = kindBits == 1 ? Kind::Utc : kindBits == 0 ? Kind::Unspecified : Kind::Local;
    return {packed & kTicksMask, kind};
}

std::string DateTime::ToString() const {
    // Flooring keeps the second of the day from going negative when ticks are below zero.
    // Fractions of a second are dropped from the text.
    const std::int64_t days = FloorDiv(ticks, kTicksPerDay);
    const std::int64_t secondOfDay = (ticks - days * kTicksPerDay) / kTicksPerSecond;
    const Civil date = CivilFromDays(days - kDaysBeforeUnixEpoch);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d",
                  static_cast<long long>(date.year), date.month, date.day,
                  static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60));
    return text;
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    // Subtracting as integers first keeps the difference exact; present-day tick counts are too
    // large for a double to hold every value.
    return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(kTicksPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, Kind kind) {
    static constexpr std::string_view kShape = "0000-00-00 00:00:00";
    if (text.size() != kShape.size()) return std::nullopt;
    // Only the separators are compared here; the places marked 0 are left to ReadDigits.
    for (size_t i = 0; i < kShape.size(); ++i)
        if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
        !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) ||
        !ReadDigits(text, 17, 2, s) || !IsCivil(y, mo, d, h, mi, s))
        return std::nullopt;
    return FromCivil(y, mo, d, h, mi, s, kind);
}

}  // namespace host
