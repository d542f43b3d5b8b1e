#include "platform/web/FrameWorkMeter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
              "\"worstFrame\":1,\"overBudget\":1,\"slowest\":[{\"ms\":12.50,\"frame\":1,"
              "\"scene\":\"\"},{\"ms\":8.00,\"frame\":2,\"scene\":\"\"},{\"ms\":3.00,"
              "\"frame\":0,\"scene\":\"\"}]}");
}

TEST(FrameWorkMeter, KeepsTheFiveSlowestFramesWithTheSceneEachShowed) {
    web::FrameWorkMeter m;
    m.Record(1.0, 100.0, true);
    const double work[] = {4.0, 30.0, 2.0, 9.0, 30.0, 1.0, 12.0, 5.0};
    for (double ms : work) m.Record(ms, 200.0, false, "Menu building Shop " + std::to_string(static_cast<int>(ms)));
    std::vector<std::pair<double, int>> kept;
    for (const auto& f : m.slowest()) kept.emplace_back(f.ms, f.index);
    // Slowest first; of two equal ones the earlier stays ahead.
    EXPECT_EQ(kept, (std::vector<std::pair<double, int>>{{30.0, 1}, {30.0, 4}, {12.0, 6}, {9.0, 3}, {5.0, 7}}));
    EXPECT_EQ(m.slowest()[2].scene, "Menu building Shop 12");
    EXPECT_DOUBLE_EQ(m.worstMs(), 30.0);
}

}  // namespace
