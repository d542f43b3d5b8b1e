/*
 * Checks clock text in which rounded seconds don't carry into the minutes: 59.6 stays in minute 0
 * and shows as "00:60".
 */
#include <gtest/gtest.h>

#include "levels/ClockText.h"

TEST(ClockTextTest, MinutesAndRoundedSeconds) {
    struct Case {
        float seconds;
        const char* separator;
        const char* text;
    } cases[] = {{75.3f, ":", "01:15"}, {59.6f, ":", "00:60"}, {0.0f, ":", "00:00"}, {600.0f, " : ", "10 : 00"},
                 {14.5f, ":", "00:15"}, {119.4f, " : ", "01 : 59"}, {-0.01f, ":", "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(ClockText::Format(c.seconds, c.separator), c.text) << c.seconds;
}
