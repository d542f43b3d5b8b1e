/*
 * Pins down DateTime's calendar arithmetic, text form and packed 64-bit form. Known tick counts
 * anchor the scale, day-by-day walks check the conversion from calendar dates to ticks and back to
 * text, and the packed form is read back to show that ticks and kind both survive. Expected texts
 * mostly come from the local Format helper, so they do not depend on the code under test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/DateTime.h"

using namespace host;

namespace {

// One day in ticks, the unit in which the tests measure the distance between dates.
constexpr std::int64_t kDay = 86'400 * DateTime::kTicksPerSecond;

// Zero-pads every field as ToString is expected to: year 4 gives "0004-02-29 00:00:00". A date
// with a four-digit year takes 19 characters, so the buffer has room to spare.
std::string Format(int y, int mo, int d, int h, int mi, int s) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return text;
}

}  // namespace

TEST(DateTime, KnownTickCounts) {
    struct Case {
        int y, mo, d, h, mi, s;
        std::int64_t ticks;
    };
    // Tick counts of the same moments in the widely used .NET calendar.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1, 1, 2, 0, 0, 1, kDay + DateTime::kTicksPerSecond},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
        {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
        {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000},
    };
    for (const Case& c : cases) {
        const DateTime t = DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.ticks, c.ticks) << Format(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.ToString(), Format(c.y, c.mo, c.d, c.h, c.mi, c.s));
    }
}

TEST(DateTime, LeapYearsFollowTheGregorianRule) {
    struct Case {
        int year;
        bool leap;
    };
    for (const Case c : {Case{2024, true}, Case{2023, false}, Case{2000, true}, Case{1900, false},
                         Case{1600, true}, Case{4, true}, Case{100, false}}) {
        const auto feb28 = DateTime::FromCivil(c.year, 2, 28, 0, 0, 0);
        const auto mar1 = DateTime::FromCivil(c.year, 3, 1, 0, 0, 0);
        // The distance from 28 February to 1 March is two days only if the 29th exists. 1900 gives
        // one day, being divisible by 100 but not by 400, while 2000 gives two.
        EXPECT_EQ(mar1.ticks - feb28.ticks, (c.leap ? 2 : 1) * kDay) << c.year;
        if (c.leap) {
            EXPECT_EQ(DateTime{feb28.ticks + kDay}.ToString(), Format(c.year, 2, 29, 0, 0, 0));
        }
    }
}

// Walks day by day through stretches around century and leap boundaries: consecutive dates
// are one day apart and read back as written.
TEST(DateTime, CivilDatesRoundTripThroughToString) {
    for (const int startYear : {1, 1599, 1899, 1999, 2099, 9997}) {
        // Starts one day early so that the first date passes the same check as the rest. For year
        // 1 this is a negative count, which is why it is kept as a plain integer and not as a
        // DateTime.
        std::int64_t previous = DateTime::FromCivil(startYear, 1, 1, 0, 0, 0).ticks - kDay;
        for (int y = startYear; y < startYear + 3; ++y) {
            for (int m = 1; m <= 12; ++m) {
                const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
                const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
                const int days = m == 2 && leap ? 29 : lengths[m - 1];
                for (int d = 1; d <= days; ++d) {
                    // The time of day has single-digit minutes and seconds, so missing zero
                    // padding would show.
                    const DateTime t = DateTime::FromCivil(y, m, d, 13, 7, 9);
                    ASSERT_EQ(t.ToString(), Format(y, m, d, 13, 7, 9));
                    ASSERT_EQ(DateTime::FromCivil(y, m, d, 0, 0, 0).ticks - previous, kDay)
                        << Format(y, m, d, 0, 0, 0);
                    previous += kDay;
                }
            }
        }
    }
}

TEST(DateTime, SecondsSince) {
    const auto first = DateTime::FromCivil(2025, 12, 31, 20, 0, 0);
    // From 20:00 to 07:59 across the new year is 11 hours 59 minutes, or 43140 seconds.
    EXPECT_EQ(DateTime::FromCivil(2026, 1, 1, 7, 59, 0).SecondsSince(first), 11 * 3600 + 59 * 60);
    EXPECT_EQ(DateTime::FromCivil(2026, 1, 1, 8, 0, 0).SecondsSince(first), 12 * 3600);
    // The result is this moment minus the argument, so an earlier moment gives a negative number.
    EXPECT_EQ(first.SecondsSince(DateTime::FromCivil(2026, 1, 1, 8, 0, 0)), -12 * 3600);
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 1, 0, 0, 0)
                  .SecondsSince(DateTime::FromCivil(2024, 2, 28, 0, 0, 0)),
              2 * 86'400);
    DateTime half = first;
    half.ticks += DateTime::kTicksPerSecond / 2;
    // Fractions of a second are kept, and 0.5 is exact in binary, so plain equality works.
    EXPECT_EQ(half.SecondsSince(first), 0.5);
}

TEST(DateTime, BinaryFormKeepsTicksAndKind) {
    for (const auto kind :
         {DateTime::Kind::Unspecified, DateTime::Kind::Utc, DateTime::Kind::Local}) {
        const DateTime t = DateTime::FromCivil(9999, 12, 31, 23, 59, 59, kind);
        const DateTime back = DateTime::FromBinary(t.ToBinary());
        EXPECT_EQ(back.ticks, t.ticks);
        EXPECT_EQ(back.kind, kind);
    }
    // The kind sits above the ticks, with Utc adding 2^62. The largest tick count, about 3.16e18,
    // stays below 2^62 (about 4.61e18), so the two never mix.
    EXPECT_EQ(DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTime::Kind::Utc).ToBinary(),
              (std::int64_t{1} << 62) + 630'822'816'000'000'000);
}

// A backend's clock reading and zone offset make the local calendar time.
TEST(DateTime, LocalFromUnixAppliesTheZoneOffset) {
    const std::int64_t second = DateTime::kTicksPerSecond;
    const struct {
        std::int64_t unixTicks, offsetSeconds;
        const char* local;
    } cases[] = {
        {0, 0, "1970-01-01 00:00:00"},
        {0, 5 * 3600 + 1800, "1970-01-01 05:30:00"},
        {0, -7 * 3600, "1969-12-31 17:00:00"},
        {1'718'737'200 * second, 0, "2024-06-18 19:00:00"},
        {1'718'737'200 * second + second - 1, 2 * 3600, "2024-06-18 21:00:00"},
        {-second, 0, "1969-12-31 23:59:59"},
    };
    // The fifth case is one tick short of the next second and still prints :00, so text drops the
    // fraction. The last lies before 1970 and has to step back into the previous day.
    for (const auto& c : cases) {
        const DateTime t = DateTime::LocalFromUnix(c.unixTicks, c.offsetSeconds);
        EXPECT_EQ(t.ToString(), c.local) << c.unixTicks << " " << c.offsetSeconds;
        EXPECT_EQ(t.kind, DateTime::Kind::Local);
    }
}

// The main menu stores the packed form as decimal text; a local time reads as negative.
TEST(DateTime, PackedFormRoundTripsThroughDecimalText) {
    const struct {
        DateTime moment;
        const char* text;  // where known
    } cases[] = {
        {DateTime{0, DateTime::Kind::Local}, "-9223372036854775808"},
        {DateTime{1, DateTime::Kind::Local}, "-9223372036854775807"},
        {DateTime{0, DateTime::Kind::Utc}, "4611686018427387904"},
        {DateTime{0, DateTime::Kind::Unspecified}, "0"},
        {DateTime::FromCivil(2024, 6, 18, 19, 0, 0), nullptr},
        {DateTime{DateTime::FromCivil(9999, 12, 31, 23, 59, 59).ticks + 9'999'999,
                  DateTime::Kind::Local},
         nullptr},
    };
    // Local sets the top bit, so zero ticks give the smallest 64-bit value, which std::stoll can
    // still read. The final case adds 9'999'999 ticks to reach the last tick of year 9999.
    for (const auto& c : cases) {
        const std::string text = std::to_string(c.moment.ToBinary());
        if (c.text) {
            EXPECT_EQ(text, c.text);
        }
        const DateTime back = DateTime::FromBinary(std::stoll(text));
        EXPECT_EQ(back.ticks, c.moment.ticks) << text;
        EXPECT_EQ(back.kind, c.moment.kind) << text;
    }
}

TEST(DateTime, ParseTakesOnlyRealDatesInTheFixedShape) {
    const auto ok = DateTime::Parse("2024-02-29 23:59:59");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->ToString(), "2024-02-29 23:59:59");
    EXPECT_EQ(ok->kind, DateTime::Kind::Local);
    EXPECT_EQ(ok->ticks, DateTime::FromCivil(2024, 2, 29, 23, 59, 59).ticks);
    EXPECT_EQ(DateTime::Parse("2024-06-18 19:00:00", DateTime::Kind::Utc)->kind,
              DateTime::Kind::Utc);
    // Each text breaks one rule: a day, month, year or time out of range, a wrong separator, a
    // trailing space, a missing digit, a letter, or a sign that a lenient number reader would
    // accept.
    for (const char* bad : {"", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-00-10 00:00:00",
                            "2024-04-31 00:00:00", "2024-06-18 24:00:00", "2024-06-18 19:60:00",
                            "2024-06-18 19:00:60", "0000-01-01 00:00:00", "2024-06-18T19:00:00",
                            "2024-06-18 19:00:00 ", "2024-6-18 19:00:00", "2024-06-18 19:0a:00",
                            "+024-06-18 19:00:00"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}
