#include <gtest/gtest.h>

#include "host/DateTime.h"

using host::DateTime;

TEST(DateTimeTest, CivilDatesRoundTripThroughTicks) {
    struct Case {
        int y, mo, d, h, mi, s;
        const char* text;
    } cases[] = {{1, 1, 1, 0, 0, 0, "0001-01-01 00:00:00"},
                 {2024, 2, 29, 23, 59, 59, "2024-02-29 23:59:59"},
                 {2024, 6, 18, 19, 0, 0, "2024-06-18 19:00:00"},
                 {2100, 3, 1, 12, 30, 5, "2100-03-01 12:30:05"}};
    for (const Case& c : cases) EXPECT_EQ(DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s).ToString(), c.text);
    EXPECT_EQ(DateTime::FromCivil(1, 1, 2, 0, 0, 0).ticks, 864'000'000'000LL);
    // 2000-01-01 is 730119 days after 0001-01-01.
    EXPECT_EQ(DateTime::FromCivil(2000, 1, 1, 0, 0, 0).ticks, 730119LL * 86400 * DateTime::kTicksPerSecond);
}

TEST(DateTimeTest, SecondsSinceCountsAcrossDaysAndBackwards) {
    const DateTime a = DateTime::FromCivil(2026, 12, 31, 23, 0, 0);
    const DateTime b = DateTime::FromCivil(2027, 1, 1, 11, 0, 0);
    EXPECT_DOUBLE_EQ(b.SecondsSince(a), 12 * 3600.0);
    EXPECT_DOUBLE_EQ(a.SecondsSince(b), -12 * 3600.0);
}
