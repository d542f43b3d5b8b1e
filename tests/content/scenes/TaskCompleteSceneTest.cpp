/*
 * Plays out the results screen after a task, passed or failed, and checks the coin's flight, the
 * payout, the stars and the ways out. No gameplay is run: the tests write a status, accuracy and
 * time into a copied level and then load the scene, mostly through Open. From there they step
 * frames until the buttons become pressable, which marks the end of the payout, and compare the
 * stored balance. The parameterised suites reuse the same fixture for balances at the integer
 * limits and for star counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ui/CanvasFollowsWorld.h"
#include "content/MenuScenesFixture.h"
#include "content/ui/ResultsFlourish.h"
#include "content/ui/StarRating.h"
#include "content/Palette.h"
#include "core/Utility.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/RectTransform.h"
#include "host/Screen.h"
#include "host/Text.h"
#include "levels/LevelController.h"
#include "levels/TaskComplete.h"

namespace {

class ResultsScreen : public MenuScenesFixture {
protected:
    // Level 2 (one task) played to the given result, then the results screen opened.
    void Open(const std::string& status, int coins, float accuracy = 0.85f) {
        // The order matters: the controller is fetched after the boot, and the balance and the
        // task's result must be in place before the scene that reads them is loaded.
        Boot();
        world.settings().SetInt(Utility::COIN, coins);
        LevelController& levels = Live(LevelController::instance.get());
        // Index 1 is level 2. The result is written into a deep copy, so the controller's list of
        // levels keeps its unplayed task.
        levels.currentLevelObjective =
            std::make_shared<LevelObjective>(levels.allLevelObjective.at(1)->DeepCopy());
        levels.taskCounter = 0;
        levels.currentTask = levels.currentLevelObjective->allTask.front();
        levels.currentTask->status = status;
        levels.currentTask->percentageDone = accuracy;
        levels.currentTask->timeTaken = 30.0f;
        Loader().LoadScene(Utility::TASK_COMPLETE);
        // A failed ASSERT returns from Open alone, not from the test that called it.
        ASSERT_TRUE(driver.RunUntil([&] { return Shown("TaskCompleteCanvas"); }, 60));
        driver.Step();  // the screen's first frame
    }
    // NextButton is left out because a failed result does not show it, and this check has to serve
    // both results.
    bool ButtonsUsable() {
        for (const char* name : {"MenuButton", "ReplayButton", "ShopButton"})
            if (!Get<host::Button>(name).interactable) return false;
        return true;
    }
    host::Vec2 CanvasPosition(std::string_view name) {
        return Get<host::RectTransform>(name).canvasPosition();
    }
};

TEST_F(ResultsScreen, CoinFliesFromTheWinningsToTheBalanceBeforeThePayout) {
    Open(Utility::COMPLETE, 100);
    EXPECT_EQ(Get<host::Text>("StatusText").text, "任务完成");
    EXPECT_FALSE(ButtonsUsable());
    const host::Vec2 size = Get<host::RectTransform>("Snapshot").canvasRect().size;
    EXPECT_FLOAT_EQ(size.x, 852.0f);
    // The photo keeps the shape of a 1920 by 1080 screen: a width of 852 gives a height of 479.25.
    EXPECT_FLOAT_EQ(size.y, 1080.0f * 852.0f / 1920.0f);

    ASSERT_TRUE(driver.RunUntil([&] { return Shown("FlyingCoin"); }, 300));
    const host::Vec2 start = CanvasPosition("CoinsIcon");
    const host::Vec2 end = CanvasPosition("Coin");  // the balance's own coin, first by name
    // The coin may already have moved by the frame in which it is first seen, so it has to be near
    // the icon, not exactly on it.
    EXPECT_LT(glm::distance(CanvasPosition("FlyingCoin"), start), 60.0f);
    float last = glm::distance(CanvasPosition("FlyingCoin"), end);
    int frames = 0;
    // The count of 300 stops the loop if the coin never disappears; it also measures the flight
    // for the check on its length below.
    while (Shown("FlyingCoin") && frames++ < 300) {
        EXPECT_EQ(world.settings().GetInt(Utility::COIN, 0), 100) << "paid only on arrival";
        driver.Step();
        // The coin can vanish during the step. Leaving here keeps in last the distance from its
        // final visible frame, which the arrival check needs.
        if (!Shown("FlyingCoin")) break;
        const float now = glm::distance(CanvasPosition("FlyingCoin"), end);
        // The small margin allows for rounding between frames.
        EXPECT_LE(now, last + 0.01f) << "the coin heads for the balance every frame";
        last = now;
    }
    EXPECT_LT(last, 30.0f) << "it arrived on the balance";
    EXPECT_GT(frames, 30) << "the flight lasts long enough to be seen";

    const int earned = Get<TaskComplete>("TaskCompleteCanvas").EarnedCoin();
    EXPECT_GT(earned, 0);
    EXPECT_EQ(world.settings().GetInt(Utility::COIN, 0), 100 + earned);
    EXPECT_EQ(Get<host::Text>("Total").text, std::to_string(100 + earned));
    EXPECT_TRUE(ButtonsUsable());
    // Level 2 has one task, so passing it finishes the level and sets the value stored for level
    // 3.
    EXPECT_EQ(world.settings().GetInt(Utility::LEVEL_NUMBER + "3", 0), 1);

    Tap("NextButton");
    EXPECT_TRUE(RunUntilSettled("LevelSelection")) << "level 2 has no task left";
}

// The photo of the finished head has the screen's shape and lies inside its frame on every
// screen's shape, so on a tablet it does not spill over the title.
TEST_F(ResultsScreen, ThePhotoKeepsTheScreensShapeInsideItsFrame) {
    for (const auto& [width, height] :
         {std::pair{1920, 1080}, std::pair{2340, 1080}, std::pair{2048, 1536},
          std::pair{960, 720}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        world.Get<host::Screen>().SetSize(width, height);
        // Open boots the game again for each size, after the size has been set.
        Open(Utility::COMPLETE, 100);
        const host::Rect photo = Get<host::RectTransform>("Snapshot").canvasRect();
        const host::Rect frame = Get<host::RectTransform>("SnapshotFrame").canvasRect();
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(photo.min, frame.min)) &&
                    glm::all(glm::lessThanEqual(photo.max(), frame.max())))
            << "photo " << photo.size.x << " x " << photo.size.y;
        // The ratio follows the screen: about 1.78 for 1920 x 1080, 2.17 for 2340 x 1080 and 1.33
        // for the two 4:3 sizes.
        EXPECT_NEAR(photo.size.x / photo.size.y,
                    static_cast<float>(width) / static_cast<float>(height), 0.01f);
    }
}

// The setup is written out here because Open runs one more frame once the canvas shows, and this
// test has to tap before that frame.
TEST_F(ResultsScreen, NoButtonLeavesBeforeThePayoutEvenInTheFirstFrame) {
    Boot();
    world.settings().SetInt(Utility::COIN, 100);
    LevelController& levels = Live(LevelController::instance.get());
    levels.currentLevelObjective =
        std::make_shared<LevelObjective>(levels.allLevelObjective.at(1)->DeepCopy());
    levels.currentTask = levels.currentLevelObjective->allTask.front();
    levels.currentTask->status = Utility::COMPLETE;
    levels.currentTask->percentageDone = 0.85f;
    levels.currentTask->timeTaken = 30.0f;
    Loader().LoadScene(Utility::TASK_COMPLETE);
    ASSERT_TRUE(driver.RunUntil([&] { return Shown("TaskCompleteCanvas"); }, 60));
    Tap("MenuButton");
    driver.RunSeconds(0.5f);
    // Half a second is allowed for a scene change to happen; the early tap must not have started
    // one.
    EXPECT_EQ(world.activeSceneName(), Utility::TASK_COMPLETE);
    ASSERT_TRUE(driver.RunUntil([&] { return ButtonsUsable(); }, 600));
    EXPECT_GT(world.settings().GetInt(Utility::COIN, 0), 100);
    Tap("MenuButton");
    EXPECT_TRUE(RunUntilSettled("MainMenu"));
}

// The label shows the full loss of 15 although only 10 coins are there to take, and the balance
// stops at 0 instead of going to -5.
TEST_F(ResultsScreen, AFailureShowsTheLossAndNeverGoesBelowNothing) {
    Open(Utility::FAILED, 10);
    EXPECT_EQ(Get<host::Text>("StatusText").text, "任务失败");
    EXPECT_EQ(Get<host::Text>("CoinsLabel").text, "失去金币");
    EXPECT_FALSE(Shown("NextButton"));
    ASSERT_TRUE(driver.RunUntil([&] { return ButtonsUsable(); }, 600));
    EXPECT_TRUE(Shown("CoinsLost"));
    EXPECT_FALSE(Shown("CoinsWon"));
    EXPECT_EQ(Get<host::Text>("CoinsEarned").text, "15");
    // The fallback of -1 tells a stored zero from a balance that was never written.
    EXPECT_EQ(world.settings().GetInt(Utility::COIN, -1), 0);

    // Replay goes back to the task's own gameplay scene, whatever the task list chose.
    world.RegisterScene("PlayedScene", [](host::Scene&, host::World&) {});
    // The name is changed once the results screen is open and before the tap, and it points to an
    // empty scene registered for this test, so no real gameplay has to be built.
    Utility::GAME_PLAY = "PlayedScene";
    Tap("ReplayButton");
    EXPECT_TRUE(driver.RunUntil([&] { return world.activeSceneName() == "PlayedScene"; }, 120));
}

// A balance or a multiplier at the ends of the 32-bit range: the payout saturates instead
// of wrapping the balance round to a loss (or a loss round to a fortune).
struct PayoutCase {
    const char* name;
    bool passed;
    int coins;
    int mult;
    int balance;  // after the payout
};

class ResultsPayout : public ResultsScreen, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(ResultsPayout, SaturatesAtTheEndsOfTheRange) {
    const PayoutCase& c = GetParam();
    // The multiplier is stored before Open so that the results screen finds it when it loads.
    world.settings().SetInt("mult", c.mult);
    Open(c.passed ? Utility::COMPLETE : Utility::FAILED, c.coins);
    ASSERT_TRUE(driver.RunUntil([&] { return ButtonsUsable(); }, 1200));
    EXPECT_EQ(world.settings().GetInt(Utility::COIN, -1), c.balance);
}

// The largest 32-bit signed integer. The smallest is written as -kMost - 1 below, because negating
// 2147483648 would not start from an int.
constexpr int kMost = 2147483647;
// JustBelowIt has room for five more coins, so a larger win must stop at kMost. The two failures
// end at 0, even the one that starts from the most negative balance.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultsPayout,
    ::testing::Values(PayoutCase{"AtTheLargestBalance", true, kMost, 60, kMost},
                      PayoutCase{"JustBelowIt", true, kMost - 5, 60, kMost},
                      PayoutCase{"AHugeMultiplier", true, 1000000000, kMost, kMost},
                      PayoutCase{"AHugeMultiplierOnAFailure", false, 10, kMost, 0},
                      PayoutCase{"ALossOnTheLowestBalance", false, -kMost - 1, 60, 0}),
    [](const auto& p) { return std::string(p.param.name); });


// Every payout, nothing and a single coin included, ends the count with the buttons open; the
// multiplier makes the small ones (level 2's task passed at 0.85 in 30 s of its time).
TEST_F(ResultsScreen, EveryPayoutFromNothingUpEndsWithTheButtonsPressable) {
    struct Case {
        int mult;
        std::string status;
        const char* leaveBy;
    };
    // The ways out are spread over the rows so that all three buttons are tried; NextButton
    // appears with passes alone, since a failure hides it.
    const Case cases[] = {
        {0, Utility::COMPLETE, "NextButton"}, {1, Utility::COMPLETE, "MenuButton"},
        {2, Utility::COMPLETE, "ReplayButton"}, {6, Utility::COMPLETE, "NextButton"},
        {7, Utility::COMPLETE, "MenuButton"},  {60, Utility::COMPLETE, "ReplayButton"},
        {0, Utility::FAILED, "MenuButton"},    {4, Utility::FAILED, "ReplayButton"},
    };
    world.RegisterScene("PlayedScene", [](host::Scene&, host::World&) {});
    // One world serves all the rows, but Open sets the balance back to 100 each time, so payouts
    // do not add up from row to row.
    for (const Case& c : cases) {
        SCOPED_TRACE("mult " + std::to_string(c.mult) + " " + c.status);
        world.settings().SetInt("mult", c.mult);
        Open(c.status, 100);
        const int earned = Get<TaskComplete>("TaskCompleteCanvas").EarnedCoin();
        ASSERT_TRUE(driver.RunUntil([&] { return ButtonsUsable(); }, 600)) << "payout " << earned;
        if (c.status == Utility::COMPLETE) {
            // ButtonsUsable does not look at NextButton, so a pass checks it separately.
            EXPECT_TRUE(Get<host::Button>("NextButton").interactable);
        }
        // EarnedCoin is added as it stands, so a loss has to be negative: -15 would leave 85 of
        // the 100 coins.
        EXPECT_EQ(world.settings().GetInt(Utility::COIN, -1), std::max(0, 100 + earned));
        Utility::GAME_PLAY = "PlayedScene";
        Tap(c.leaveBy);
        EXPECT_TRUE(driver.RunUntil(
            [&] { return world.activeSceneName() != Utility::TASK_COMPLETE; }, 120))
            << c.leaveBy << " leaves";
    }
}

TEST_F(ResultsScreen, CongratulatesOnceAfterTheLastLevel) {
    Boot();
    LevelController& levels = Live(LevelController::instance.get());
    levels.currentLevelObjective =
        std::make_shared<LevelObjective>(levels.allLevelObjective.back()->DeepCopy());
    // The counter is zero-based and has to name the same task as currentTask: in a level of three
    // tasks the last is number 2.
    levels.taskCounter = static_cast<int>(levels.currentLevelObjective->allTask.size()) - 1;
    levels.currentTask = levels.currentLevelObjective->allTask.back();
    levels.currentTask->status = Utility::COMPLETE;
    levels.currentTask->percentageDone = 1.0f;
    levels.currentTask->timeTaken = 50.0f;
    Loader().LoadScene(Utility::TASK_COMPLETE);
    ASSERT_TRUE(driver.RunUntil([&] { return Shown("CongratulationPanel"); }, 600));
    EXPECT_EQ(world.settings().GetInt(Utility::GAMECOMPLETE, 0), 2);
    Tap("OkButton");
    EXPECT_FALSE(Shown("CongratulationPanel"));
}

}  // namespace

struct StarCase {
    bool passed;
    float accuracy;
    int stars;
};

// Inherits Open and the button checks from ResultsScreen and adds one row of the star table to
// each run.
class ResultStars : public ResultsScreen, public ::testing::WithParamInterface<StarCase> {};

// The stars a result earns pop in one after another; the title wears the result's colour;
// level 2 has one task, so a pass also stores the level's stars for its tile.
TEST_P(ResultStars, PopInByAccuracyAndAreKeptForTheLevel) {
    const StarCase c = GetParam();
    Open(c.passed ? Utility::COMPLETE : Utility::FAILED, 100, c.accuracy);
    const auto& flourish = Get<ResultsFlourish>("TaskCompleteCanvas");
    // Stars are counted by comparing their sprite with the lit one, and the count is taken afresh
    // at each call, so the same lambda serves before and after the animation.
    auto lit = [&] {
        int n = 0;
        for (const auto& star : flourish.stars) n += star->sprite == flourish.litStar;
        return n;
    };
    EXPECT_EQ(lit(), 0) << "none lit before they pop in";
    // Two seconds leave time for the stars to pop in one after another; an earlier count could
    // catch them half way.
    driver.RunSeconds(2.0f);
    EXPECT_EQ(lit(), c.stars);
    EXPECT_EQ(Get<host::Text>("StatusText").color, c.passed ? Palette::kGreen : Palette::kRed);
    // The stored count must match what is shown, and after a failure it reads 0.
    EXPECT_EQ(StarRating::Stored(world.settings(), 2), c.stars);
}

// The three passes sit in different star bands: 0.97 earns three, 0.86 two and 0.77 one. The
// failure earns none despite an accuracy of 0.6.
INSTANTIATE_TEST_SUITE_P(Results, ResultStars,
                         ::testing::Values(StarCase{true, 0.97f, 3}, StarCase{true, 0.86f, 2},
                                           StarCase{true, 0.77f, 1}, StarCase{false, 0.6f, 0}));
