/*
 * Drives the level controller through a headless world: choosing a level, moving through its tasks
 * and unlocking the next one. SetUp registers a scene that builds a controller with 40 levels and
 * loads it, so every test starts with a live controller. Progress is read back from the world's
 * settings, while the state of the current attempt is read from the controller.
 */
#include <gtest/gtest.h>

#include "core/Utility.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

// Task types cycle through 0, 1 and 2, so a level with two tasks gets types 0 and 1.
std::shared_ptr<LevelObjective> Level(int number, int tasks) {
    auto level = std::make_shared<LevelObjective>();
    level->levelNumber = number;
    for (int i = 0; i < tasks; ++i) {
        auto t = std::make_shared<Task>();
        t->taskType = static_cast<TaskType>(i % 3);
        t->totalTime = 90.0f;
        level->allTask.push_back(t);
    }
    return level;
}

class LevelControllerTest : public ::testing::Test {
protected:
    host::World world;
    headless::HeadlessDriver driver{world};
    // Not owned: the component belongs to its scene object.
    LevelController* levels = nullptr;

    void SetUp() override {
        // The builder runs again when the scene is loaded again, which is how a test gets a
        // duplicate controller.
        world.RegisterScene("Levels", [this](host::Scene& s, host::World&) {
            auto& c = s.CreateRoot("LevelController").AddComponent<LevelController>();
            for (int n = 1; n <= 40; ++n) c.allLevelObjective.push_back(Level(n, n == 3 ? 2 : 1));
            // Keeps pointing at the first controller, so a later load can't swap in the duplicate.
            if (!levels) levels = &c;
        });
        world.RegisterScene("Other", [](host::Scene& s, host::World&) { s.CreateRoot("thing"); });
        world.LoadSceneNow("Levels");
    }
};

}  // namespace

TEST_F(LevelControllerTest, CreationUnlocksLevelOneAndADuplicateDestroysItself) {
    EXPECT_EQ(world.settings().GetInt(Utility::LEVEL_NUMBER + "1", 0), 1);
    EXPECT_EQ(world.time().targetFrameRate(), 60);
    // A value the duplicate wouldn't have, which tells the two apart after the reload.
    levels->taskCounter = 1;
    world.LoadScene("Levels");
    driver.Step(2);
    EXPECT_EQ(LevelController::instance.get(), levels) << "the first keeps its state";
    EXPECT_EQ(levels->taskCounter, 1);
}

TEST_F(LevelControllerTest, EachChoiceStartsFromAFreshCopyOfTheAuthoredLevel) {
    levels->LevelButtonClicked(3);
    ASSERT_TRUE(levels->currentTask);
    levels->UpdateTaskStatus(Utility::COMPLETE);
    EXPECT_EQ(levels->currentLevelObjective->allTask[0]->status, Utility::COMPLETE);
    // Levels count from 1 and the list from 0, so index 2 is level 3.
    EXPECT_TRUE(levels->allLevelObjective[2]->allTask[0]->status.empty()) << "the authored level is untouched";
    levels->LevelButtonClicked(3);
    EXPECT_TRUE(levels->currentTask->status.empty());
    EXPECT_EQ(levels->GetLevelNumber(), "关卡 : 03");
    levels->LevelButtonClicked(23);
    EXPECT_EQ(levels->GetLevelNumber(), "关卡 : 23");
}

TEST_F(LevelControllerTest, OnlyTheLastTaskUnlocksAndTheHighestLevelIsNeverLowered) {
    // Finishing level 3 unlocks 4; starting from 10 shows whether that would lower the record.
    world.settings().SetInt(Utility::LAST_UNLOCKED_LEVEL, 10);
    levels->LevelButtonClicked(3);  // two tasks
    levels->CheckLevelComplete();
    EXPECT_EQ(world.settings().GetInt(Utility::LEVEL_NUMBER + "4", 0), 0) << "first task: no unlock";
    levels->NextButtonClicked();
    EXPECT_EQ(levels->taskCounter, 1);
    EXPECT_EQ(levels->currentTask, levels->currentLevelObjective->allTask[1]);
    levels->CheckLevelComplete();
    EXPECT_EQ(world.settings().GetInt(Utility::LEVEL_NUMBER + "4", 0), 1);
    EXPECT_EQ(world.settings().GetInt(Utility::LAST_UNLOCKED_LEVEL, 0), 10);
    // The counter would become 2, which equals the number of tasks, so it wraps to 0.
    levels->NextButtonClicked();
    EXPECT_EQ(levels->taskCounter, 0) << "past the last task: back to the start";

    // Level 40 has one task, so its first is also its last, and 41 is above the stored 10.
    levels->LevelButtonClicked(40);
    levels->CheckLevelComplete();
    EXPECT_EQ(world.settings().GetInt(Utility::LEVEL_NUMBER + "41", 0), 1);
    EXPECT_EQ(world.settings().GetInt(Utility::LAST_UNLOCKED_LEVEL, 0), 41);
}

TEST_F(LevelControllerTest, ALevelOutsideTheAuthoredOnesIsLoggedAndChangesNothing) {
    host::LogCapture log(world.log());
    // 41 and 0 are the nearest numbers outside the range 1 to 40.
    levels->LevelButtonClicked(41);
    levels->LevelButtonClicked(0);
    EXPECT_FALSE(levels->currentLevelObjective);
    EXPECT_EQ(log.Count("Level 41 has no authored tasks"), 1);
}
