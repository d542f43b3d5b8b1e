/*
 * Drives the free-mode flow from end to end by tapping real screen positions and reading back
 * settings, scene names and level state. A fixture registers small builders for the level
 * selection and free-mode scenes, so each load wires the buttons to new components. Tests prepare
 * the saved settings and `coins` first, then open the selection scene, tap, and look the objects
 * up again, because a scene change replaces them. The second half starts from inside a running
 * free-mode game and covers its submit, menu, restart, tool and explanation controls.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PresentationFixture.h"
#include "core/Utility.h"
#include "host/Button.h"
#include "host/Canvas.h"
#include "host/Image.h"
#include "host/Log.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "menus/LevelSelection.h"
#include "presentation/FreeBarberModeController.h"
#include "presentation/LevelForFreeMode.h"
#include "presentation/TutorialFreeMode.h"

namespace {

// Screen points of the buttons (the canvas is 1920 x 1080, one unit a pixel, centred).
constexpr host::Vec2 kFreeModeButton{960, 540};
// Buttons are 160 wide, so neighbours in a scene must stand further apart than that: this one
// covers x 780 to 940 and the offer's close button 980 to 1140. A tap on a centre therefore
// reaches one button.
constexpr host::Vec2 kUnlockButton{860, 300};
constexpr host::Vec2 kCloseOfferButton{1060, 300};
constexpr host::Vec2 kSubmitButton{200, 100};
constexpr host::Vec2 kRestartButton{400, 100};
constexpr host::Vec2 kMenuButton{600, 100};
constexpr host::Vec2 kCloseExplanationButton{960, 800};

host::SceneObject& Canvas(host::Scene& scene) {
    host::SceneObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<host::Canvas>();
    return canvas;
}

// A 160 x 80 element whose centre sits at `pixels`; with a button when asked.
host::SceneObject& Element(host::SceneObject& parent, const std::string& name, host::Vec2 pixels) {
    host::SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<host::RectTransform>();
    // With both anchors at (0, 0) the position counts from the corner of the parent's area instead
    // of its middle, so the constant that places a button is also the point a test taps.
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.anchoredPosition = pixels;
    rect.sizeDelta = {160.0f, 80.0f};
    o.AddComponent<host::Image>();
    return o;
}

// `T` is deduced from the target and from the handler, so both must name the same class; a handler
// inherited from a base class would not compile here.
template <class T>
host::Button& ButtonFor(host::SceneObject& parent, const std::string& name, host::Vec2 pixels,
                        T* target, void (T::*handler)()) {
    auto& button = Element(parent, name, pixels).AddComponent<host::Button>();
    button.onClick.Add(target, handler);
    return button;
}

class FreeModeTest : public PresentationFixture {
protected:
    FreeModeTest() {
        // Forty levels cover the free-mode range and make 41 the first number past the end, which
        // the test for levels without tasks relies on.
        AuthorLevels(40);
        // The builder runs at each load and reads `coins` through `this` at that moment, so a test
        // has to set `coins` before it opens the scene.
        world.RegisterScene(Utility::LEVEL_SELECTION, [this](host::Scene& scene, host::World&) {
            host::SceneObject& canvas = Canvas(scene);
            host::SceneObject& screenObject = canvas.CreateChild("LevelSelectionCanvas");
            screenObject.AddComponent<LevelSelection>().totalCoin = coins;

            host::SceneObject& buttonObject = Element(canvas, "FreeModeButton", kFreeModeButton);
            // Created ahead of the button so that its address can be bound to the click, and
            // reused below by both offer buttons.
            auto& freeMode = buttonObject.AddComponent<LevelForFreeMode>();
            buttonObject.AddComponent<host::Button>().onClick.Add(&freeMode,
                                                                  &LevelForFreeMode::OnClick);
            freeMode.lockObj = &buttonObject.CreateChild("Lock");
            freeMode.LevelSelectionCanvas = &screenObject;

            host::SceneObject& offer = canvas.CreateChild("Offer");
            // The offer starts hidden, as does the not-enough panel. A test must press the
            // free-mode button first, and `Shown("Offer")` then proves that the press opened it.
            offer.SetActive(false);
            ButtonFor(offer, "Unlock", kUnlockButton, &freeMode, &LevelForFreeMode::UnlockNow);
            ButtonFor(offer, "Close", kCloseOfferButton, &freeMode, &LevelForFreeMode::KeepPlaying);
            freeMode.freeModeCanvas = &offer;
            host::SceneObject& notEnough = canvas.CreateChild("NotEnough");
            notEnough.SetActive(false);
            freeMode.notEnoughCoinPanel = &notEnough;
        });
        world.RegisterScene(Utility::FREE_MODE, [](host::Scene& scene, host::World&) {
            host::SceneObject& canvas = Canvas(scene);
            auto& controller =
                scene.CreateRoot("FreeMode").AddComponent<FreeBarberModeController>();
            // Three hidden tools give the valid indices 0 to 2, so -1 and 3 are the nearest bad
            // ones on either side.
            for (const char* name : {"Tool 0", "Tool 1", "Tool 2"}) {
                host::SceneObject& tool = canvas.CreateChild(name);
                tool.SetActive(false);
                controller.alluiButtons.push_back(&tool);
            }
            ButtonFor(canvas, "Submit", kSubmitButton, &controller,
                      &FreeBarberModeController::SubmitFreeMode);
            ButtonFor(canvas, "Restart", kRestartButton, &controller,
                      &FreeBarberModeController::RestartFreeMode);
            ButtonFor(canvas, "Menu", kMenuButton, &controller,
                      &FreeBarberModeController::MenuFreeMode);
            // Unlike the offer, this panel starts open. It has no image of its own here, so the
            // submit, restart and menu buttons can be tapped while it is up.
            host::SceneObject& explanation = canvas.CreateChild("Explanation");
            auto& panel = explanation.AddComponent<TutorialFreeMode>();
            ButtonFor(explanation, "Close", kCloseExplanationButton, &panel,
                      &TutorialFreeMode::CloseTutorailpanel);
        });
        // Empty scenes are enough as destinations, since the tests check just the name of the
        // scene they land in.
        for (const std::string& name : {Utility::WELLDONE_SCENE, Utility::MAIN_MENU})
            world.RegisterScene(name, [](host::Scene&, host::World&) {});
    }
    // Starting free mode redirects this static name to the free-mode scene. Static state outlives
    // the fixture, so without the reset a later test in the same process would begin with the
    // redirected name.
    ~FreeModeTest() override { Utility::GAME_PLAY = "GamePlay"; }

    void OpenLevelSelection() {
        // Saved before the load so that the stored amount and the screen's `totalCoin` agree from
        // the first frame of the scene.
        world.settings().SetInt(Utility::COIN, coins);
        world.LoadSceneNow(Utility::LEVEL_SELECTION);
        driver.Step();
    }
    // Taps and lets a scene change that it starts finish.
    void Tap(host::Vec2 at) {
        driver.Tap(at);
        driver.Step(4);
    }
    // Searches the active scene and has to return hidden objects too, or `Shown` could not report
    // false. The helpers below dereference the result unchecked, so call them just while the scene
    // that holds the object is active.
    host::SceneObject* Find(const char* name) const { return world.activeScene()->Find(name); }
    LevelForFreeMode& FreeMode() const {
        return *Find("FreeModeButton")->GetComponent<LevelForFreeMode>();
    }
    LevelSelection& Screen() const {
        return *Find("LevelSelectionCanvas")->GetComponent<LevelSelection>();
    }
    bool Shown(const char* name) const { return Find(name)->activeSelf(); }
    std::string Scene() const { return world.activeSceneName(); }

    // Starting balance for the next `OpenLevelSelection`; a purchase changes the screen's
    // `totalCoin`, not this field.
    int coins = 0;
};

// One combination of the two saved keys that can open free mode. A zero stands for a key that is
// not written at all.
struct LockCase {
    const char* name;
    int bought;
    int levelTwenty;
    bool open;
};

class FreeModeLock : public FreeModeTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(FreeModeLock, OpenWhenBoughtOrLevelTwentyIsUnlocked) {
    // Skipping the write for zero makes the closed cases run against a missing key, the state of a
    // new player, rather than a stored 0.
    if (GetParam().bought) world.settings().SetInt(Utility::FREE_MODE, GetParam().bought);
    if (GetParam().levelTwenty)
        world.settings().SetInt(Utility::LEVEL_NUMBER + "20", GetParam().levelTwenty);
    OpenLevelSelection();
    EXPECT_EQ(FreeMode().isUnlocked, GetParam().open);
    EXPECT_EQ(Shown("Lock"), !GetParam().open);

    Tap(kFreeModeButton);
    if (GetParam().open) {
        EXPECT_EQ(Scene(), Utility::FREE_MODE);
    } else {
        EXPECT_EQ(Scene(), Utility::LEVEL_SELECTION);
        EXPECT_TRUE(Shown("Offer"));
        // A locked press must stop before a level is drawn, so nothing may have been selected yet.
        EXPECT_EQ(levels->currentLevelObjective, nullptr);
    }
}

// All four combinations of the two keys, which shows that either one is sufficient and that having
// both does no harm.
INSTANTIATE_TEST_SUITE_P(Keys, FreeModeLock,
                         ::testing::Values(LockCase{"neither", 0, 0, false},
                                           LockCase{"bought", 1, 0, true},
                                           LockCase{"level_twenty", 0, 1, true},
                                           LockCase{"both", 1, 1, true}),
                         [](const auto& c) { return std::string(c.param.name); });

// A starting balance, whether it buys free mode, and what remains afterwards. The price is 1000,
// so 1500 leaves 500 while 999 stays 999.
struct PayCase {
    int coins;
    bool unlocks;
    int left;
};

class FreeModeUnlock : public FreeModeTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(FreeModeUnlock, ThousandCoinsBuyFreeMode) {
    coins = GetParam().coins;
    OpenLevelSelection();
    Tap(kFreeModeButton);
    ASSERT_TRUE(Shown("Offer"));
    Tap(kUnlockButton);

    // The two outcomes are exact opposites on screen. A successful purchase removes the lock and
    // closes the offer; a refused one keeps both, adds the not-enough panel and takes no coins.
    EXPECT_EQ(Screen().totalCoin, GetParam().left);
    EXPECT_EQ(FreeMode().isUnlocked, GetParam().unlocks);
    EXPECT_EQ(Shown("Lock"), !GetParam().unlocks);
    EXPECT_EQ(Shown("NotEnough"), !GetParam().unlocks);
    EXPECT_EQ(Shown("Offer"), !GetParam().unlocks);
    EXPECT_EQ(world.settings().GetInt(Utility::FREE_MODE, 0), GetParam().unlocks ? 1 : 0);
    EXPECT_EQ(Scene(), Utility::LEVEL_SELECTION);

    // Bought, the next press starts a game; the purchase is remembered by the next visit.
    if (GetParam().unlocks) {
        // Reopening builds a new lock that starts visible and puts the coins back to the case's
        // first amount, so a hidden lock can come just from the saved purchase.
        OpenLevelSelection();
        EXPECT_FALSE(Shown("Lock"));
        Tap(kFreeModeButton);
        EXPECT_EQ(Scene(), Utility::FREE_MODE);
    }
}

// 999 and 1000 sit on either side of the price, which pins the comparison: exactly 1000 is enough
// and leaves 0.
INSTANTIATE_TEST_SUITE_P(Coins, FreeModeUnlock,
                         ::testing::Values(PayCase{999, false, 999}, PayCase{1000, true, 0},
                                           PayCase{1500, true, 500}, PayCase{0, false, 0}),
                         [](const auto& c) { return "coins_" + std::to_string(c.param.coins); });

TEST_F(FreeModeTest, OfferClosesWithoutBuying) {
    // More than the price, so an unchanged balance shows that closing spends nothing, not that the
    // player was too poor.
    coins = 5000;
    OpenLevelSelection();
    Tap(kFreeModeButton);
    ASSERT_TRUE(Shown("Offer"));
    Tap(kCloseOfferButton);
    EXPECT_FALSE(Shown("Offer"));
    EXPECT_TRUE(Shown("Lock"));
    EXPECT_EQ(Screen().totalCoin, 5000);
}

// Levels 6 to 19 are 14 numbers. The set is sorted, so its first and last entries are the lowest
// and highest draw, and a size of 14 between those limits means that no number was missed. Fixed
// seeds make the outcome repeatable.
TEST_F(FreeModeTest, EveryStartDrawsALevelFromSixToNineteen) {
    world.settings().SetInt(Utility::FREE_MODE, 1);
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        OpenLevelSelection();
        // Seeded after the scene has opened, so random numbers used while loading cannot shift the
        // draw made by the tap.
        world.random().Seed(seed);
        Tap(kFreeModeButton);
        ASSERT_EQ(Scene(), Utility::FREE_MODE);
        ASSERT_NE(levels->currentLevelObjective, nullptr);
        drawn.insert(levels->currentLevelObjective->levelNumber);
    }
    EXPECT_EQ(*drawn.begin(), 6);
    EXPECT_EQ(*drawn.rbegin(), 19);
    EXPECT_EQ(drawn.size(), 14u);
}

TEST_F(FreeModeTest, StartPlaysAPrivateCopyOfTheLevelsFirstTaskWithoutAClock) {
    world.settings().SetInt(Utility::FREE_MODE, 1);
    // A counter other than 0 separates two behaviours: the start must take the first task in spite
    // of it, and must leave the counter itself alone.
    levels->taskCounter = 1;
    OpenLevelSelection();
    Tap(kFreeModeButton);

    ASSERT_NE(levels->currentLevelObjective, nullptr);
    const int number = levels->currentLevelObjective->levelNumber;
    // Level numbers count from 1 and the list from 0, so level 6 is found at index 5.
    const LevelObjective& authored = *levels->allLevelObjective[static_cast<size_t>(number - 1)];
    const LevelObjective& copy = *levels->currentLevelObjective;
    EXPECT_NE(&copy, &authored);
    ASSERT_EQ(copy.allTask.size(), authored.allTask.size());
    // Tasks are held by pointer, so copying the list alone would share them. Each pointer has to
    // differ while the values behind it match.
    for (size_t i = 0; i < copy.allTask.size(); ++i) {
        EXPECT_NE(copy.allTask[i], authored.allTask[i]);
        EXPECT_EQ(copy.allTask[i]->taskType, authored.allTask[i]->taskType);
        EXPECT_EQ(copy.allTask[i]->coinEarnedAmount, authored.allTask[i]->coinEarnedAmount);
    }
    EXPECT_EQ(levels->currentTask, copy.allTask.front());
    // Writing through the current task shows the separation in practice: progress in a free game
    // must not mark the authored level as done.
    levels->currentTask->status = Utility::COMPLETE;
    EXPECT_TRUE(authored.allTask.front()->status.empty());

    EXPECT_TRUE(levels->freemode);
    EXPECT_EQ(levels->taskCounter, 1);
    EXPECT_EQ(Utility::GAME_PLAY, Utility::FREE_MODE);
    EXPECT_EQ(Scene(), Utility::FREE_MODE);
}

TEST_F(FreeModeTest, LevelWithoutTasksIsLoggedAndStartsNothing) {
    // Index 9 is level 10. With 0 below the first level and 41 above the last, the loop covers an
    // empty level and both ends of the range, and all three must give the same message.
    levels->allLevelObjective[9]->allTask.clear();
    OpenLevelSelection();
    host::LogCapture log(world.log());
    for (int index : {10, 0, 41}) {
        FreeMode().LevelButtonClicked(index);
        EXPECT_TRUE(log.Contains("Level " + std::to_string(index) + " has no authored tasks"));
    }
    // A scene change may take a few frames to finish, so the test waits before concluding that
    // none was started.
    driver.Step(3);
    EXPECT_EQ(levels->currentLevelObjective, nullptr);
    EXPECT_FALSE(levels->freemode);
    EXPECT_EQ(Scene(), Utility::LEVEL_SELECTION);
}

TEST_F(FreeModeTest, DeepCopyMakesNewRecordsWithEqualValues) {
    const LevelObjective& authored = *levels->allLevelObjective[4];
    const LevelObjective copy = LevelForFreeMode::DeepCopy(authored);
    EXPECT_EQ(copy.levelNumber, authored.levelNumber);
    ASSERT_EQ(copy.allTask.size(), authored.allTask.size());
    for (size_t i = 0; i < copy.allTask.size(); ++i) {
        EXPECT_NE(copy.allTask[i], authored.allTask[i]);
        EXPECT_EQ(copy.allTask[i]->taskType, authored.allTask[i]->taskType);
    }
}

// Starts each test inside a running free-mode game, reached through the button so that a level and
// task are really selected.
class FreeModeGame : public FreeModeTest {
protected:
    FreeModeGame() {
        world.settings().SetInt(Utility::FREE_MODE, 1);
        OpenLevelSelection();
        Tap(kFreeModeButton);
        // The gameplay screen clears the flag as it opens and so runs no clock.
        levels->freemode = false;
        // Non-zero so that tests can tell a reset from no change: submit and menu bring it to 0,
        // restart keeps 1.
        levels->taskCounter = 1;
    }
};

TEST_F(FreeModeGame, ControllerMarksTheSceneAsFreeModeWhileItLasts) {
    ASSERT_EQ(Scene(), Utility::FREE_MODE);
    ASSERT_TRUE(FreeBarberModeController::instance);
    EXPECT_EQ(FreeBarberModeController::instance.get(),
              Find("FreeMode")->GetComponent<FreeBarberModeController>());
    Tap(kMenuButton);
    EXPECT_FALSE(FreeBarberModeController::instance);
}

TEST_F(FreeModeGame, SubmitGoesToTheWellDoneScene) {
    Tap(kSubmitButton);
    EXPECT_EQ(Scene(), Utility::WELLDONE_SCENE);
    EXPECT_EQ(levels->taskCounter, 0);
    // The default of -1 separates a stored 0 from a key that was not written.
    EXPECT_EQ(world.settings().GetInt(Utility::IsRestartFreeMode, -1), 0);
}

TEST_F(FreeModeGame, MenuGoesToTheMainMenu) {
    Tap(kMenuButton);
    EXPECT_EQ(Scene(), Utility::MAIN_MENU);
    EXPECT_EQ(levels->taskCounter, 0);
    EXPECT_EQ(world.settings().GetInt(Utility::IsRestartFreeMode, -1), 0);
}

TEST_F(FreeModeGame, RestartReplaysTheSameTaskWithTheClockRunning) {
    const auto level = levels->currentLevelObjective;
    const auto task = levels->currentTask;
    // Kept for its address alone. The restart replaces the controller, so this pointer must not be
    // followed afterwards.
    const FreeBarberModeController* before = FreeBarberModeController::instance.get();
    Tap(kRestartButton);

    EXPECT_EQ(Scene(), Utility::FREE_MODE);
    EXPECT_NE(FreeBarberModeController::instance.get(), before);
    // The same level and task objects must survive the reload; a new draw would put other copies
    // here.
    EXPECT_EQ(levels->currentLevelObjective, level);
    EXPECT_EQ(levels->currentTask, task);
    EXPECT_EQ(levels->taskCounter, 1);
    // Not a fresh start from the free-mode button: the gameplay screen will run the timer.
    EXPECT_FALSE(levels->freemode);
    EXPECT_EQ(world.settings().GetInt(Utility::IsRestartFreeMode, -1), 1);
    EXPECT_EQ(world.settings().GetInt(Utility::FREEMODE_RANDOMNUMBER, -1), 0);
    EXPECT_EQ(Utility::GAME_PLAY, Utility::FREE_MODE);
}

TEST_F(FreeModeGame, ActiveUiButtonsShowsOneToolButton) {
    FreeBarberModeController& controller = *FreeBarberModeController::instance.get();
    // Indices outside the list must be ignored without touching memory or showing a tool, hence
    // the check before a valid index is tried.
    for (int bad : {-1, 3}) controller.ActiveUiButtons(bad);
    EXPECT_FALSE(Find("Tool 0")->activeSelf());
    EXPECT_FALSE(Find("Tool 2")->activeSelf());
    controller.ActiveUiButtons(1);
    EXPECT_FALSE(Find("Tool 0")->activeSelf());
    EXPECT_TRUE(Find("Tool 1")->activeSelf());
    EXPECT_FALSE(Find("Tool 2")->activeSelf());
}

TEST_F(FreeModeGame, ExplanationPanelClosesByItsButtonOrFromTheToolBar) {
    ASSERT_TRUE(TutorialFreeMode::instance);
    Tap(kCloseExplanationButton);
    EXPECT_FALSE(Shown("Explanation"));

    // Closing hides the panel without destroying it, so it can be shown again and must then be
    // reachable through `instance`.
    Find("Explanation")->SetActive(true);
    ASSERT_TRUE(TutorialFreeMode::instance);
    // What the tool bar does once scrolled to page 7.
    TutorialFreeMode::instance->CloseTutorailpanel();
    EXPECT_FALSE(Shown("Explanation"));
}

}  // namespace
