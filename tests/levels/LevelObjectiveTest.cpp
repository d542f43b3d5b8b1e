/*
 * Checks that a level's deep copy carries equal values but shares no task record with its source.
 * Tasks are held through shared pointers, so copying the list alone would let results written to
 * the copy reach the original. One test compares fields and pointers, another changes the copy and
 * inspects the source.
 */
#include <gtest/gtest.h>

#include <memory>

#include "levels/LevelObjective.h"

namespace {

std::shared_ptr<Task> MakeTask(TaskType type, std::vector<std::int32_t> washtool) {
    auto task = std::make_shared<Task>();
    task->taskType = type;
    task->totalTime = 90.0f;
    task->taskSpriteName = "TaskSprites/level4_" + TaskTypeName(type);
    task->taskTextAssetName = "TargetShapes/level4";
    task->coinEarnedAmount = 25;
    task->status = "";
    task->percentageDone = 0.0f;
    task->timeTaken = 0.0f;
    task->washtool = std::move(washtool);
    return task;
}

TEST(LevelObjectiveTest, NewTaskDefaultsAreEmpty) {
    // No values are given here, so what is read below comes from Task's own defaults.
    const Task task;
    EXPECT_EQ(task.taskType, TaskType::BeardCut);
    EXPECT_EQ(task.totalTime, 0.0f);
    EXPECT_TRUE(task.status.empty());
    EXPECT_TRUE(task.washtool.empty());
}

TEST(LevelObjectiveTest, DeepCopyHasEqualValuesInNewRecords) {
    LevelObjective level;
    level.levelNumber = 4;
    level.allTask = {MakeTask(TaskType::BeardCut, {}), MakeTask(TaskType::BeardWash, {1, 3})};

    const LevelObjective copy = level.DeepCopy();
    EXPECT_EQ(copy.levelNumber, 4);
    // Stops the test if the sizes differ, since the loop indexes both lists by the copy's size.
    ASSERT_EQ(copy.allTask.size(), 2u);
    for (size_t i = 0; i < copy.allTask.size(); ++i) {
        SCOPED_TRACE(i);
        const Task& a = *level.allTask[i];
        const Task& b = *copy.allTask[i];
        // Compares the pointers, not the tasks: equal pointers would mean that both levels share
        // one record.
        EXPECT_NE(level.allTask[i], copy.allTask[i]);
        EXPECT_EQ(b.taskType, a.taskType);
        EXPECT_EQ(b.totalTime, a.totalTime);
        EXPECT_EQ(b.taskSpriteName, a.taskSpriteName);
        EXPECT_EQ(b.taskTextAssetName, a.taskTextAssetName);
        EXPECT_EQ(b.coinEarnedAmount, a.coinEarnedAmount);
        EXPECT_EQ(b.status, a.status);
        EXPECT_EQ(b.percentageDone, a.percentageDone);
        EXPECT_EQ(b.timeTaken, a.timeTaken);
        EXPECT_EQ(b.washtool, a.washtool);
    }
}

TEST(LevelObjectiveTest, ResultsWrittenIntoTheCopyLeaveTheLevelAlone) {
    LevelObjective level;
    level.levelNumber = 4;
    level.allTask = {MakeTask(TaskType::BeardWash, {2})};

    LevelObjective copy = level.DeepCopy();
    // The changes reach every depth: the level's own number, fields of a task, the vector inside
    // that task and the list of tasks.
    copy.levelNumber = 9;
    copy.allTask[0]->status = "Quenvale3D_Complete";
    copy.allTask[0]->percentageDone = 0.9f;
    copy.allTask[0]->washtool.push_back(5);
    copy.allTask.push_back(MakeTask(TaskType::HairCut, {}));

    EXPECT_EQ(level.levelNumber, 4);
    ASSERT_EQ(level.allTask.size(), 1u);
    EXPECT_TRUE(level.allTask[0]->status.empty());
    EXPECT_EQ(level.allTask[0]->percentageDone, 0.0f);
    EXPECT_EQ(level.allTask[0]->washtool, (std::vector<std::int32_t>{2}));
}

}  // namespace
