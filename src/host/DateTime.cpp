#include "host/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace host {
namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Shift so that the year starts in March; then count as in the well-known algorithm.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysFrom0000_03_01 = era * 146097 + doe;
    // 0001-01-01 is 306 days after 0000-03-01.
    return daysFrom0000_03_01 - 306;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const std::int64_t days = DaysFromCivil(year, month, day);
    const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return DateTime{seconds * kTicksPerSecond, kind};
}

DateTime DateTime::NowLocal() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sub = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    DateTime dt = FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec, Kind::Local);
    dt.ticks += sub * 10;
    return dt;
}

std::string DateTime::ToString() const {
    const std::int64_t totalSeconds = ticks / kTicksPerSecond;
    const std::int64_t days = totalSeconds / 86400;
    const std::int64_t rest = totalSeconds % 86400;
    int y = 0, m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buf;
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(kTicksPerSecond);
}

}  // namespace host
