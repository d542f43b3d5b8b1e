#include "platform/web/FrameWorkMeter.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameWorkMeter, CountsOnlyFramesAfterTheOneThatFirstDrewTheMenu) {
    web::FrameWorkMeter m;
    m.Record(900.0, 400.0, false);  // start-up frames, however slow, are not counted
    EXPECT_FALSE(m.counting());
    m.Record(30.0, 1200.0, true);   // the first menu frame sets the time to the menu
    EXPECT_TRUE(m.counting());
    EXPECT_DOUBLE_EQ(m.firstMenuMs(), 1200.0);
    EXPECT_EQ(m.frames(), 0);
    m.Record(3.0, 1216.0, true);
    m.Record(12.5, 1232.0, false);  // a scene change away from the menu still counts
    m.Record(8.0, 1248.0, false);   // exactly the budget is within it
    EXPECT_EQ(m.frames(), 3);
    EXPECT_DOUBLE_EQ(m.worstMs(), 12.5);
    EXPECT_EQ(m.overBudget(), 1);
    EXPECT_DOUBLE_EQ(m.firstMenuMs(), 1200.0) << "a later menu frame does not move it";
    EXPECT_EQ(m.Json(),
              "{\"firstMenuMs\":1200.0,\"frames\":3,\"totalMs\":23.5,\"worstMs\":12.50,"
              "\"worstFrame\":1,\"overBudget\":1}");
}

}  // namespace
