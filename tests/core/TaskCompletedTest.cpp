/*
 * Checks what finishing a task leaves behind: status and accuracy on the task, the beard style in
 * the settings, and the beard passed to the level controller for the wash. Parameterised cases cut
 * whole columns with the razor before scoring. Two further tests take away what scoring relies on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "levels/LevelController.h"
#include "support/BarberFixture.h"
#include "tools/Razor.h"

namespace {

// The fixture's target keeps column 0 (pieces 0, 4 and 8) long and removes the rest.
struct CutCase {
    const char* name;
    std::vector<int> columnsCut;
    // Only a reference, so a case must name a string that outlives it.
    const std::string& status;
    float accuracy;
};

class TaskCompletedCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(TaskCompletedCut, WritesStatusAndAccuracyAndCarriesAPassedBeardToTheWash) {
    const CutCase& c = GetParam();
    BarberFixture f;
    f.SkipApproach();
    for (int column : c.columnsCut) f.Stroke(*f.razor, f.ColumnPath(column, true));

    f.manager->TaskCompleted();

    EXPECT_EQ(f.task->status, c.status);
    EXPECT_FLOAT_EQ(f.task->percentageDone, c.accuracy);
    EXPECT_FALSE(f.razor->object().activeSelf()) << "scoring puts every tool away";
    const bool passed = c.status == Utility::COMPLETE;
    // A failed task writes no style, so the fallback "none" comes back.
    EXPECT_EQ(f.world.settings().GetString(Utility::LAST_BEARD_STYLE, "none"),
              passed ? "Medium_Beard" : "none");
    if (passed) {
        // Shared, not copied: the wash sees the beard exactly as it stands.
        EXPECT_EQ(f.levels->currentBeardForBeardWash, f.manager->currentBeard);
    } else {
        EXPECT_EQ(f.levels->currentBeardForBeardWash, nullptr);
    }
}

// Twelve pieces stand in four columns of three, and the score is 1 minus the wrong pieces over 12.
// Cutting column 1 leaves six extra, 1 - 6/12 = 0.5; cutting column 2 as well leaves three, 0.75,
// which just passes. With all columns gone the formula would also give 0.75, but the missing
// target forces 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskCompletedCut,
    ::testing::Values(CutCase{"NothingCut", {}, Utility::FAILED, 0.0f},
                      CutCase{"HalfTheExtraLeft", {1}, Utility::FAILED, 0.5f},
                      CutCase{"ExactlyThePassMark", {1, 2}, Utility::COMPLETE, 0.75f},
                      CutCase{"TheTargetExactly", {1, 2, 3}, Utility::COMPLETE, 1.0f},
                      CutCase{"EveryTargetPieceGone", {0, 1, 2, 3}, Utility::FAILED, 0.0f}),
    [](const ::testing::TestParamInfo<CutCase>& c) { return std::string(c.param.name); });

TEST(TaskCompleted, AWashSceneWithoutItsControllerFails) {
    BarberFixture f;
    f.task->taskType = TaskType::BeardWash;
    f.SkipApproach();
    f.manager->TaskCompleted();
    EXPECT_EQ(f.task->status, Utility::FAILED);
    EXPECT_FLOAT_EQ(f.task->percentageDone, 0.0f);
}

TEST(TaskCompleted, WithoutALevelControllerNothingIsScoredAndNothingBreaks) {
    BarberFixture f;
    f.SkipApproach();
    f.world.Destroy(f.levels->object());
    // The frame lets the removal take effect before the task is scored.
    f.driver.Step();
    f.manager->TaskCompleted();
    // The status stays empty instead of becoming FAILED, while the tools are put away all the
    // same.
    EXPECT_TRUE(f.task->status.empty());
    EXPECT_FALSE(f.razor->object().activeSelf());
}

}  // namespace
