// Playthroughs of the coin economy outside the results screen: free mode bought (or opened by
// level 20) on the level-selection screen and played, and a tool bought from its pop-up in the
// middle of a task.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ScriptedPlay.h"
#include "content/scenes/GameplayScreenBuilder.h"
#include "core/Utility.h"
#include "levels/LevelController.h"

namespace {

constexpr int kFreeModePrice = 1000;
// Free mode plays the first task of one of these levels.
constexpr int kFirstFreeLevel = 6;
constexpr int kLastFreeLevel = 19;

int PriceOf(Utility::Tool tool) {
    for (const GameplayScreenBuilder::Price& price : GameplayScreenBuilder::Prices())
        if (price.tool == tool) return price.coins;
    ADD_FAILURE() << Utility::ToolName(tool) << " is not for sale";
    return 0;
}

// Seconds shown by a clock text "MM:SS"; empty when the text is no clock.
std::optional<int> ClockSeconds(const nlohmann::json& text) {
    int minutes = 0, seconds = 0;
    if (!text.is_string() ||
        std::sscanf(text.get<std::string>().c_str(), "%d:%d", &minutes, &seconds) != 2)
        return std::nullopt;
    return minutes * 60 + seconds;
}

class FreeModeAndShopPlaythrough : public ScriptedPlay {
protected:
    static void ExpectFreeLevel(const nlohmann::json& state) {
        EXPECT_EQ(state["scene"], Utility::FREE_MODE) << state;
        EXPECT_GE(state.value("level", 0), kFirstFreeLevel) << state;
        EXPECT_LE(state.value("level", 0), kLastFreeLevel) << state;
    }
};

TEST_F(FreeModeAndShopPlaythrough, FreeModeBoughtForAllTheCoinsExplainsItselfOnlyInTheFirstGame) {
    store().SetInt(Utility::COIN, kFreeModePrice);
    ASSERT_EQ(Play("free-mode-bought-with-coins"), 0) << Output();

    // Exactly the price is enough: it is all taken, shown, and the purchase is stored.
    EXPECT_EQ(KeyValues(Utility::COIN), std::vector<nlohmann::json>{0});
    EXPECT_EQ(Texts("CoinTotal"), std::vector<nlohmann::json>{"0"});
    EXPECT_EQ(KeyValues(Utility::FREE_MODE), std::vector<nlohmann::json>{1});
    EXPECT_EQ(store().GetInt(Utility::FREE_MODE, 0), 1);
    // Locked, opened by the payment, and still open when level selection is built again.
    EXPECT_EQ(Shown("Lock"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Shown("FreeModeOffer"), (std::vector<bool>{true, false}));

    const auto states = States();
    ASSERT_EQ(states.size(), 5u) << Output();
    ExpectFreeLevel(states[0]);
    EXPECT_EQ(states[1]["scene"], Utility::WELLDONE_SCENE) << "submit ends on the well-done scene";
    ExpectFreeLevel(states[2]);
    ExpectFreeLevel(states[3]);
    EXPECT_EQ(states[3]["level"], states[2]["level"]) << "restart plays the same customer";
    EXPECT_EQ(states[4]["scene"], Utility::MAIN_MENU);
    for (const auto& state : states) EXPECT_EQ(state["coins"], 0) << state;

    // The explanation opens when the first game's approach ends, closes by its button, and
    // never comes back.
    EXPECT_EQ(KeyValues(Utility::FreeMode1stTime), (std::vector<nlohmann::json>{nullptr, 1}));
    EXPECT_EQ(Shown("TutorialFreeModePanel"), (std::vector<bool>{true, false, false}));

    EXPECT_EQ(Shown("BeardFallEffectPool"), (std::vector<bool>{false, true}))
        << "the razor cut the customer's beard";

    // No clock in a game started from the button; a restarted one runs against the clock.
    const auto clocks = Texts("TimerText");
    ASSERT_EQ(clocks.size(), 3u) << Output();
    EXPECT_EQ(clocks[0], "");
    EXPECT_EQ(clocks[1], "");
    const LevelController* levels = LevelController::instance.get();
    ASSERT_TRUE(levels && levels->currentTask);
    const std::optional<int> left = ClockSeconds(clocks[2]);
    ASSERT_TRUE(left) << clocks[2];
    EXPECT_GT(*left, 0);
    EXPECT_LT(*left, static_cast<int>(levels->currentTask->totalTime)) << "the clock is running";

    EXPECT_EQ(KeyValues(Utility::IsRestartFreeMode), (std::vector<nlohmann::json>{0, 1, 0}))
        << "submit, restart, menu";
}

TEST_F(FreeModeAndShopPlaythrough, LevelTwentyOpensFreeModeWithoutPaying) {
    store().SetInt(Utility::LEVEL_NUMBER + "20", 1);
    store().SetInt(Utility::COIN, 250);
    ASSERT_EQ(Play("free-mode-opened-by-level-20"), 0) << Output();
    EXPECT_EQ(Shown("Lock"), std::vector<bool>{false});
    const auto states = States();
    ASSERT_EQ(states.size(), 1u) << Output();
    ExpectFreeLevel(states[0]);
    EXPECT_EQ(states[0]["coins"], 250);
    EXPECT_EQ(KeyValues(Utility::FREE_MODE), std::vector<nlohmann::json>{nullptr})
        << "nothing bought";
}

TEST_F(FreeModeAndShopPlaythrough, APurchasePopUpHoldsTheFreeModeGameUntilItIsClosed) {
    store().SetInt(Utility::LEVEL_NUMBER + "20", 1);
    store().SetInt(Utility::FreeMode1stTime, 1);
    ASSERT_EQ(Play("free-mode-pop-up-holds-the-game"), 0) << Output();
    const auto scenes = With("scene");
    ASSERT_EQ(scenes.size(), 3u) << Output();
    EXPECT_EQ(scenes[0]["scene"], Utility::FREE_MODE) << "submit, menu and restart took no press";
    EXPECT_EQ(Shown("RAZOR_2_PopUp"), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(scenes[1]["scene"], Utility::LEVEL_SELECTION) << "the well-done scene moved on";
    EXPECT_EQ(scenes[2]["scene"], Utility::MAIN_MENU);
    EXPECT_EQ(store().GetInt(Utility::FREEMODE_RANDOMNUMBER, -1), -1) << "restart was never pressed";
}

TEST_F(FreeModeAndShopPlaythrough, OneCoinShortOfFreeModeTakesNothingAndStaysLocked) {
    store().SetInt(Utility::COIN, kFreeModePrice - 1);
    ASSERT_EQ(Play("free-mode-too-few-coins"), 0) << Output();
    EXPECT_EQ(Shown("NotEnoughCoinPanel"), (std::vector<bool>{true, false}));
    EXPECT_EQ(KeyValues(Utility::COIN), std::vector<nlohmann::json>{kFreeModePrice - 1});
    EXPECT_EQ(KeyValues(Utility::FREE_MODE), std::vector<nlohmann::json>{nullptr});
    EXPECT_EQ(Shown("Lock"), std::vector<bool>{true});
    EXPECT_EQ(Shown("FreeModeOffer"), (std::vector<bool>{false, true}))
        << "closed, then offered again";
    ASSERT_EQ(With("scene").size(), 1u);
    EXPECT_EQ(With("scene")[0]["scene"], Utility::LEVEL_SELECTION);
    EXPECT_EQ(store().GetInt(Utility::COIN, 0), kFreeModePrice - 1);
}

TEST_F(FreeModeAndShopPlaythrough,
       ARazorIsBoughtInItsPopUpMidTaskWithAllTheCoinsAndTheNextTakesNothing) {
    using Tool = Utility::Tool;
    const int second = PriceOf(Tool::RAZOR_2);
    const int third = PriceOf(Tool::RAZOR_3);
    // Exactly the second razor's price: enough for it, and nothing left for the third.
    const int left = 0;
    store().SetInt(Utility::COIN, second);
    store().SetInt(Utility::LEVEL_NUMBER + "2", 1);
    store().SetInt(Utility::LAST_UNLOCKED_LEVEL, 2);
    ASSERT_EQ(Play("tool-bought-in-a-task"), 0) << Output();

    // Each pop-up shows its tool's price.
    EXPECT_EQ(Texts("Price"),
              (std::vector<nlohmann::json>{std::to_string(second), std::to_string(third)}));
    // The purchase takes the price and stores ownership; the failed one changes neither.
    const std::string razor2 = Utility::ToolName(Tool::RAZOR_2);
    const std::string razor3 = Utility::ToolName(Tool::RAZOR_3);
    EXPECT_EQ(KeyValues(razor2), (std::vector<nlohmann::json>{nullptr, 1}));
    EXPECT_EQ(KeyValues(Utility::COIN), (std::vector<nlohmann::json>{left, left}));
    EXPECT_EQ(Texts("CoinPill"), std::vector<nlohmann::json>{std::to_string(left)});
    EXPECT_EQ(KeyValues(razor3), std::vector<nlohmann::json>{nullptr});
    EXPECT_EQ(store().GetInt(razor2, 0), 1);
    EXPECT_EQ(store().GetInt(razor3, 0), 0);
    EXPECT_EQ(store().GetInt(Utility::COIN, 0), left);

    // The bought razor's pop-up closed itself; its button then takes the razor, which shaves.
    EXPECT_EQ(Shown("RAZOR_2_PopUp"), (std::vector<bool>{true, false}));
    EXPECT_EQ(Shown("PopUpParent"), std::vector<bool>{false});
    EXPECT_EQ(Shown(razor2), std::vector<bool>{true});
    EXPECT_EQ(Shown("BeardFallEffectPool"), (std::vector<bool>{false, true}));
    EXPECT_EQ(Shown("0"), std::vector<bool>{false}) << "the stroke cut the chin's lowest piece";

    // Too dear: the panel over the open pop-up, which the player leaves to go on with the task.
    EXPECT_EQ(Shown("NotEnoughCoinPanel"), (std::vector<bool>{true, false}));
    EXPECT_EQ(Shown("RAZOR_3_PopUp"), (std::vector<bool>{true, false}));

    // The clock stands still behind a pop-up and runs again once it is closed.
    const auto clocks = Texts("TimerText");
    ASSERT_EQ(clocks.size(), 4u) << Output();
    ASSERT_TRUE(ClockSeconds(clocks[0]) && ClockSeconds(clocks[2]) && ClockSeconds(clocks[3]))
        << Output();
    EXPECT_EQ(clocks[1], clocks[0]) << "two seconds behind the first pop-up";
    EXPECT_LT(*ClockSeconds(clocks[3]), *ClockSeconds(clocks[2]));

    const auto states = States();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["scene"], "LongBeardcutWithRazor") << "still in the task";
}

}  // namespace
