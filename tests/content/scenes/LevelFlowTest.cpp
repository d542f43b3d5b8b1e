// A level played the way a player plays it, through the real scenes: level selection, the
// task list, the gameplay scene with its approach, a razor stroke, Done, the scoring, the
// results screen paying (or taking) coins, and the ways out of it.
#include <gtest/gtest.h>

#include "content/FingerPath.h"
#include "content/LookWorld.h"
#include "content/MenuScenesFixture.h"
#include "content/scenes/GameplayScenes.h"
#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/Button.h"
#include "host/Camera.h"
#include "host/SettingsStore.h"
#include "levels/LevelController.h"
#include "levels/Timer.h"

namespace {

// Drives whole levels by taps and drags and reads the outcome from the managers, the settings
// store and the buttons on screen. A test seeds the store first, then calls EnterLevel, which
// boots and walks through the menus until the camera has stopped; only then do ScreenOf and
// ShaveOnce aim at the right pixels. Pressing Done, or ending a task whose time ran out, scores
// the current task and leads to the results screen, where ResultsPaid tells when the payout is
// over. Store, level and game manager are shared by the scenes, so a value set in one scene is
// still there in the next.
class LevelFlow : public MenuScenesFixture {
protected:
    // The base fixture is constructed before this body runs, so the world already exists. Models
    // and gameplay scenes are registered here, ahead of the Boot call in EnterLevel, so that they
    // can be loaded by name later.
    LevelFlow() {
        LookWorld::RegisterModels(world);
        content::RegisterGameplayScenes(world);
    }

    host::SettingsStore& store() { return world.settings(); }
    LevelController& Levels() { return Live(LevelController::instance.get()); }
    GameManager& Manager() { return Live(GameManager::instance.get()); }

    // From the main menu into the gameplay scene of `level`'s current task.
    void EnterLevel(int level, const std::string& gameplayScene) {
        // The ASSERT macros return from the function they stand in and need it to return void,
        // which is why this helper reports failures itself and hands nothing back.
        Boot();
        Tap("PlayButton");
        ASSERT_TRUE(RunUntilSettled("LevelSelection"));
        Tap(std::to_string(level));
        ASSERT_TRUE(RunUntilSettled("LevelTask", 10.0f));
        EXPECT_EQ(Utility::GAME_PLAY, gameplayScene) << "the task list picks the scene";
        Tap("NextButton");
        ASSERT_TRUE(RunUntilSettled(gameplayScene, 10.0f));
        // A touch during the approach only speeds it up.
        driver.Tap({40.0f, 1040.0f});
        // Waits for the approach to end, because screen points worked out while the camera still
        // moves would be out of date when the finger gets there.
        ASSERT_TRUE(driver.RunUntil([this] { return !Manager().isDollyCameraMoving; }, 60 * 20));
        driver.Step(2);
    }

    host::Vec2 ScreenOf(const host::Vec3& p) {
        const host::Vec3 s = Live(host::Camera::main(world)).WorldToScreenPoint(p);
        return {s.x, s.y};
    }

    // Picks the razor from the bar and shaves one column of the beard downward.
    void ShaveOnce() {
        Tap("RAZOR_1_Button");
        driver.Step(2);
        host::SceneObject& razor = Find("RAZOR_1");
        // The finger goes down on the razor's Pick point, which takes hold of the tool, and then
        // runs at x = 0 from y = 0.02 to y = -0.14, a stroke of 0.16 world units. The points are
        // projected at the time of the call, so the stroke follows the razor's present place.
        DragFingerThrough(driver, ScreenOf(razor.FindDescendant("Pick")->position()),
                          {ScreenOf({0.0f, 0.02f, 0.0f}), ScreenOf({0.0f, -0.14f, 0.0f})});
        driver.Step(29);
    }

    bool ResultsPaid() {
        for (const char* name : {"MenuButton", "ReplayButton", "ShopButton"}) {
            host::SceneObject* o = world.FindObject(name);
            auto* b = o ? o->GetComponent<host::Button>() : nullptr;
            // A missing object or button counts as not paid yet, so this can be polled from the
            // first frame of the results scene on.
            if (!b || !b->interactable) return false;
        }
        return true;
    }
};

}  // namespace

TEST_F(LevelFlow, ACutIsScoredOnDoneAndTheResultsScreenSettlesTheCoins) {
    store().SetInt(Utility::LEVEL_NUMBER + "2", 1);
    // A known purse is stored before the boot, so that the result can be checked as an exact sum.
    store().SetInt(Utility::COIN, 100);
    EnterLevel(2, "LongBeardcutWithRazor");
    ShaveOnce();
    ASSERT_TRUE(Manager().doneButton->interactable) << "the first contact enables Done";
    Tap("DoneButton");
    ASSERT_TRUE(RunUntilSettled("Task Complete", 10.0f));
    const Task& task = *Levels().currentTask;
    ASSERT_FALSE(task.status.empty()) << "scored on Done";
    EXPECT_GT(task.timeTaken, 0.0f);
    ASSERT_TRUE(driver.RunUntil([this] { return ResultsPaid(); }, 60 * 20)) << "the payout ends";
    const bool passed = task.status == Utility::COMPLETE;
    if (!passed) {
        // This is integer arithmetic: 60 * -5 is -300, and -300 / 19 is cut toward zero to -15, so
        // the purse goes from 100 to 85.
        EXPECT_EQ(store().GetInt(Utility::COIN, -1), 100 + (60 * -5) / 19)
            << "a failed task costs 15 coins";
    } else {
        EXPECT_GT(store().GetInt(Utility::COIN, 0), 100);
        EXPECT_EQ(store().GetInt(Utility::LEVEL_NUMBER + "3", 0), 1)
            << "the level's last task unlocks the next";
    }
    // Replay goes back to the same gameplay scene, unscored until Done again.
    Tap("ReplayButton");
    EXPECT_TRUE(RunUntilSettled("LongBeardcutWithRazor", 10.0f));
}

// Level 1's tutorial has the player flip the razor before the shave is done: the flip turns
// the tool's model half round, and the razor must go on cutting.
TEST_F(LevelFlow, ARazorFlippedByADoubleTapStillShaves) {
    store().SetInt(Utility::LEVEL_NUMBER + "2", 1);
    EnterLevel(2, "LongBeardcutWithRazor");
    Tap("RAZOR_1_Button");
    host::SceneObject& razor = Find("RAZOR_1");
    // The point is worked out once, so both taps land on the same pixel, two frames apart, and
    // count as a double tap.
    const host::Vec2 pick = ScreenOf(razor.FindDescendant("Pick")->position());
    driver.Tap(pick);
    driver.Step(2);
    driver.Tap(pick);
    driver.Step(30);
    ASSERT_NEAR(razor.FindChild("Model")->localEulerAngles().y, 180.0f, 0.01f) << "flipped";
    // The size of the beard is taken after the flip and before the stroke, so a smaller size
    // afterwards can only come from the flipped razor.
    const size_t standing = Manager().currentBeard->size();
    ShaveOnce();
    EXPECT_LT(Manager().currentBeard->size(), standing);
}

TEST_F(LevelFlow, TheShopRoundTripFromTheResultsScreenSkipsTheAnimationsAndPaysNothing) {
    store().SetInt(Utility::LEVEL_NUMBER + "2", 1);
    store().SetInt(Utility::COIN, 100);
    EnterLevel(2, "LongBeardcutWithRazor");
    ShaveOnce();
    Tap("DoneButton");
    ASSERT_TRUE(RunUntilSettled("Task Complete", 10.0f));
    ASSERT_TRUE(driver.RunUntil([this] { return ResultsPaid(); }, 60 * 20));
    // The purse after the first payout is the yardstick for the return: passed or failed, the sum
    // must not change again.
    const int paid = store().GetInt(Utility::COIN, -1);
    Tap("ShopButton");
    ASSERT_TRUE(RunUntilSettled("Shop", 10.0f));
    EXPECT_EQ(store().GetString(Utility::LAST_STATE, ""), Utility::TASK_COMPLETE);
    Tap("BackButton");
    ASSERT_TRUE(RunUntilSettled("Task Complete", 10.0f));
    // Two frames stand against the limit of 60 * 20 = 1200 allowed on the first visit, so a payout
    // animation played again would still hold the buttons back.
    driver.Step(2);
    EXPECT_TRUE(ResultsPaid()) << "values set at once, buttons usable";
    EXPECT_EQ(store().GetInt(Utility::COIN, -1), paid) << "the return pays nothing again";
}

TEST_F(LevelFlow, TimeRunningOutStopsTheGameUntilTheTaskIsEnded) {
    store().SetInt(Utility::LEVEL_NUMBER + "2", 1);
    EnterLevel(2, "LongBeardcutWithRazor");
    Timer* found = nullptr;
    world.ForEachObject([&](host::SceneObject& o) {
        if (!found) found = o.GetComponent<Timer>();
    });
    Timer& timer = Live(found);
    ASSERT_TRUE(timer.canStart) << "the clock runs once the approach has ended";
    // Shortening the remaining time saves waiting for the whole clock. It counts as time spent,
    // which is why timeTaken ends up close to totalTime below.
    timer.timeLeft = 0.5f;
    // Sixty frames carry the clock past the half second left, after which the time scale is 0 and
    // the game waits for the button.
    driver.Step(60);
    EXPECT_FALSE(timer.canStart);
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    EXPECT_EQ(Manager().currentSelectedTools, Utility::Tool::NONE);
    Tap("TimeUpButton");
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    ASSERT_TRUE(RunUntilSettled("Task Complete", 10.0f));
    EXPECT_EQ(Levels().currentTask->status, Utility::FAILED) << "nothing was cut";
    EXPECT_NEAR(Levels().currentTask->timeTaken, Levels().currentTask->totalTime, 0.1f);
}

TEST_F(LevelFlow, PauseFreezesTheClockAndRestartReloadsTheTaskUnscored) {
    store().SetInt(Utility::LEVEL_NUMBER + "2", 1);
    EnterLevel(2, "LongBeardcutWithRazor");
    Tap("PauseButton");
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    Tap("ResumeButton");
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    Tap("PauseButton");
    // Restart is pressed while the clock stands still, so the reloaded scene has to set the time
    // scale back to 1 itself.
    Tap("RestartButton");
    ASSERT_TRUE(RunUntilSettled("LongBeardcutWithRazor", 10.0f));
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_TRUE(Levels().currentTask->status.empty());
}
