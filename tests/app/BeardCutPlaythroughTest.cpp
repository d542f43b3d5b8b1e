// Beard-cut levels played from the main menu as a player plays them: level 1 with its whole
// tutorial, level 2's goatee cut as asked and cut wrong, and what the results screen pays.
#include <string>
#include <vector>

#include "ScriptedPlay.h"
#include "core/Utility.h"
#include "levels/LevelController.h"

namespace {

// The results screen's payout multiplier when the save holds none.
constexpr int kDefaultMult = 60;

class BeardCutPlaythrough : public ScriptedPlay {
protected:
    // A save that has reached level 2 and holds some coins to win or lose.
    void SaveAtLevelTwo(int coins) {
        store().SetInt(Utility::LEVEL_NUMBER + "2", 1);
        store().SetInt(Utility::LAST_UNLOCKED_LEVEL, 2);
        store().SetInt(Utility::COIN, coins);
    }
};

}  // namespace

TEST_F(BeardCutPlaythrough, LevelOneTeachesEachControlInTurnAndItsCleanShavePasses) {
    ASSERT_EQ(Play("level1-tutorial"), 0) << Output();
    // One instruction per thing done: the card tapped twice, the face turned, the razor taken,
    // a stroke, the flip (which clears the text), then the reminder.
    const std::vector<std::string> expected = {
        "点击你的任务",
        "好的!拿到它!",
        "滑动以旋转脸部",
        "拿上你的工具",
        "拖动剃刀刮胡子",
        "双击剃刀翻转",
        "",
        "在时间到之前完成任务",
    };
    EXPECT_EQ(nlohmann::json(Texts("TutorialText")), nlohmann::json(expected)) << Output();
    EXPECT_EQ(Shown("TutorialPanel"), (std::vector<bool>{true, false}))
        << "opened after the approach, closed after the reminder";

    const auto states = States();
    ASSERT_EQ(states.size(), 1u) << Output();
    EXPECT_EQ(states[0]["scene"], Utility::TASK_COMPLETE);
    EXPECT_EQ(states[0]["level"], 1);
    EXPECT_EQ(states[0]["unlocked"], 2) << "level 1's only task opens level 2";
    EXPECT_EQ(states[0]["status"], std::string("Complete"));
    // A clean shave is asked for and every piece is gone.
    EXPECT_DOUBLE_EQ(states[0]["accuracy"].get<double>(), 1.0);
}

TEST_F(BeardCutPlaythrough, LevelFiveTeachesFindingAToolWithTheArrowAndItsTrimPasses) {
    store().SetInt(Utility::LEVEL_NUMBER + "5", 1);
    store().SetInt(Utility::LAST_UNLOCKED_LEVEL, 5);
    ASSERT_EQ(Play("level5-tutorial"), 0) << Output();

    const std::vector<std::string> expected = {
        "点击你的任务",
        "好的!拿到它!",
        "点击箭头搜索这个任务的完美工具",
        "点击箭头搜索这个任务的完美工具",  // two slides are not yet the third page
        "拿上你的工具",
    };
    EXPECT_EQ(nlohmann::json(Texts("TutorialText")), nlohmann::json(expected)) << Output();
    // Three slides of one slot each moved the bar three slots to the left.
    const auto places = With("x");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_LT(places[1]["x"].get<int>(), places[0]["x"].get<int>() - 400);
    EXPECT_EQ(Shown("TutorialPanel"), (std::vector<bool>{true, false}))
        << "picking the found tool closes the tutorial";
    EXPECT_EQ(Shown("TRIMMER_1"), std::vector<bool>{true});

    const auto states = States();
    ASSERT_EQ(states.size(), 1u) << Output();
    EXPECT_EQ(states[0]["level"], 5);
    EXPECT_EQ(states[0]["status"], std::string("Complete"));
    // Everything short is what the task asks for.
    EXPECT_DOUBLE_EQ(states[0]["accuracy"].get<double>(), 1.0);
    EXPECT_EQ(states[0]["unlocked"], 6);
}

TEST_F(BeardCutPlaythrough, AGoateeCutAsAskedPassesAndTheResultsScreenPaysAndOpensTheNextLevel) {
    SaveAtLevelTwo(100);
    ASSERT_EQ(Play("goatee-passed"), 0) << Output();
    EXPECT_EQ(Shown("118"), std::vector<bool>{true}) << "the goatee is left standing";

    const auto states = States();
    ASSERT_EQ(states.size(), 2u) << Output();
    const auto& scored = states[0];
    EXPECT_EQ(scored["scene"], Utility::TASK_COMPLETE);
    EXPECT_EQ(scored["status"], std::string("Complete"));
    EXPECT_GE(scored["accuracy"].get<double>(), 0.75) << "the pass mark";
    EXPECT_EQ(scored["coins"], 100) << "nothing paid before the count";

    // The payout for a pass short of perfect: the multiplier times the whole tenths of the
    // accuracy plus the whole tenths of the time left, over 19.
    const Task& task = *LevelController::instance->currentTask;
    ASSERT_LT(task.percentageDone, 1.0f);
    const int timeShare =
        static_cast<int>((task.totalTime - task.timeTaken) / task.totalTime * 10.0f);
    const int earned =
        kDefaultMult * (static_cast<int>(task.percentageDone * 10.0f) + timeShare) / 19;
    EXPECT_GT(earned, 0);
    EXPECT_EQ(states[1]["coins"], 100 + earned);
    EXPECT_EQ(store().GetInt(Utility::COIN, 0), 100 + earned);
    EXPECT_EQ(Texts("CoinsEarned"), std::vector<nlohmann::json>{std::to_string(earned)});
    EXPECT_EQ(KeyValues(Utility::LEVEL_NUMBER + "3"), std::vector<nlohmann::json>{1});
    EXPECT_EQ(KeyValues(Utility::LAST_UNLOCKED_LEVEL), std::vector<nlohmann::json>{3});

    // Level 2 has one task, so Next leads back to the levels, where 3 now opens its task list.
    ASSERT_EQ(PlayText("tap @NextButton\n"
                       "until-scene LevelSelection\n"
                       "tap @3\n"
                       "until-scene LevelTask 20\n"
                       "print state\n"),
              0)
        << Output();
    const auto after = States();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[2]["level"], 3);
    EXPECT_EQ(after[2]["task"], 0);
    EXPECT_EQ(after[2]["unlocked"], 3);
}

TEST_F(BeardCutPlaythrough, ShavingOffTheGoateeFailsCostsCoinsAndLeavesTheNextLevelLocked) {
    SaveAtLevelTwo(100);
    ASSERT_EQ(Play("goatee-failed"), 0) << Output();
    EXPECT_EQ(Shown("118"), std::vector<bool>{false}) << "the goatee went too";

    const auto states = States();
    ASSERT_EQ(states.size(), 2u) << Output();
    EXPECT_EQ(states[0]["scene"], Utility::TASK_COMPLETE);
    EXPECT_EQ(states[0]["status"], std::string("Failed"));
    // Every piece the target keeps is missing, which scores nothing.
    EXPECT_DOUBLE_EQ(states[0]["accuracy"].get<double>(), 0.0);
    EXPECT_EQ(states[0]["coins"], 100);
    // A failed task costs five multipliers' worth in nineteenths.
    EXPECT_EQ(states[1]["coins"], 100 + (kDefaultMult * -5) / 19);
    EXPECT_EQ(store().GetInt(Utility::COIN, 0), 100 + (kDefaultMult * -5) / 19);
    EXPECT_EQ(Texts("StatusText"), std::vector<nlohmann::json>{"任务失败"});

    EXPECT_EQ(KeyValues(Utility::LEVEL_NUMBER + "3"), std::vector<nlohmann::json>{nullptr});
    EXPECT_EQ(states[1]["unlocked"], 2);
    // Level 3's locked button leaves the player on the level selection.
    const auto scenes = With("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back()["scene"], "LevelSelection");
}
