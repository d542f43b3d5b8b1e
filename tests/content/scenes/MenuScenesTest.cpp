/*
 * Taps through the menu scenes in a headless world and checks what the player would see, hear or
 * be paid. Most tests follow one path: put unlocked levels or stars in the settings, Boot, tap to
 * a screen, wait with RunUntilSettled, then read components by object name. Settings are written
 * before Boot so that the screens are built from them. Choose is the shortcut for scenes that need
 * a level in play, and it needs Boot first because it uses the LevelController instance. Waits are
 * often chosen just under and just over a delay, so that both its start and its end are checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/MenuScenesFixture.h"
#include "content/MenuScreens.h"
#include "content/sound/SoundLibrary.h"
#include "content/ui/StarRating.h"
#include "content/Palette.h"
#include "host/AudioSource.h"
#include "host/AudioClip.h"
#include "core/Utility.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/PublisherSdk.h"
#include "host/RectTransform.h"
#include "host/Text.h"
#include "levels/LevelController.h"
#include "menus/LevelSelectionScroller.h"
#include "menus/ShopController.h"

namespace {

using MenuScenes = MenuScenesFixture;

// A level copied into play the way a level button would, without going through the menus.
void Choose(int levelNumber, const std::string& status) {
    LevelController& levels = MenuScenes::Live(LevelController::instance.get());
    // The level is copied deeply, so the status and times written below stay out of the shared
    // list in allLevelObjective. Level numbers start at 1 and the list at 0: level 3 is entry 2,
    // and at() throws for a number outside the list.
    levels.currentLevelObjective = std::make_shared<LevelObjective>(
        levels.allLevelObjective.at(static_cast<size_t>(levelNumber - 1))->DeepCopy());
    levels.taskCounter = 0;
    // The counter and the current task have to agree: counter 0 goes with the first task of the
    // copy.
    levels.currentTask = levels.currentLevelObjective->allTask.front();
    levels.currentTask->status = status;
    levels.currentTask->percentageDone = 0.9f;
    levels.currentTask->timeTaken = 40.0f;
}

class EveryScene : public MenuScenesFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, BuildsAndRunsForSecondsWithoutFaults) {
    Boot();
    // A finished task is in play before the load, so that a scene which shows the current level or
    // its result has one to read.
    Choose(3, Utility::COMPLETE);
    Loader().LoadScene(GetParam());
    ASSERT_TRUE(RunUntilSettled(GetParam(), 2.0f));
    driver.RunSeconds(3.0f);
    const auto unexpected = UnexpectedLines();
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene, ::testing::ValuesIn(kMenuScreens),
                         [](const auto& test) {
                             std::string name = test.param;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so a scene called "Task Complete" becomes "TaskComplete".
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(MenuScenes, PlayerGoesFromTheMenuToTheTasksOfLevelTwo) {
    world.settings().SetInt(Utility::LEVEL_NUMBER + "2", 1);
    Boot();
    Tap("PlayButton");
    ASSERT_TRUE(RunUntilSettled("LevelSelection"));
    // Only level 2 was unlocked in the settings, so its tile shows the Open child while the tile
    // of level 3 does not.
    EXPECT_TRUE(Find("2").FindChild("Open")->activeSelf());
    EXPECT_FALSE(Find("3").FindChild("Open")->activeSelf());

    Tap("2");
    ASSERT_TRUE(RunUntilSettled("LevelTask"));
    EXPECT_EQ(Get<host::Text>("LevelText").text, "关卡 : 02");
    host::SceneObject& cut = Find("Task_BeardCut");
    EXPECT_TRUE(cut.activeSelf());
    EXPECT_TRUE(Live(cut.FindChild("Glow")).activeSelf());
    EXPECT_FALSE(Shown("Task_BeardWash"));
    EXPECT_EQ(Utility::GAME_PLAY, "LongBeardcutWithRazor");
    // The only panel of the level is moved to the middle of the row.
    EXPECT_EQ(Get<host::RectTransform>("Task_BeardCut").anchoredPosition.x, 0.0f);

    Tap("BackButton");
    EXPECT_TRUE(RunUntilSettled("LevelSelection"));
}

// A scripted player taps as soon as the screen is there, before its buttons' first frame.
TEST_F(MenuScenes, AnOpenLevelTakesATapInTheScreensFirstFrame) {
    world.settings().SetInt(Utility::LEVEL_NUMBER + "2", 1);
    Boot();
    Tap("PlayButton");
    // Waiting for the scene name alone, and not for the screen to settle, is what brings the tap
    // this early.
    ASSERT_TRUE(driver.RunUntil([&] { return world.activeSceneName() == "LevelSelection"; }, 120));
    Tap("2");
    EXPECT_TRUE(RunUntilSettled("LevelTask"));
}

TEST_F(MenuScenes, ALockedLevelTakesTheTapAndStartsNothing) {
    Boot();
    Tap("PlayButton");
    ASSERT_TRUE(RunUntilSettled("LevelSelection"));
    Tap("7");
    // The extra second gives a load started by mistake the time to show up in the scene name.
    driver.RunSeconds(1.0f);
    EXPECT_EQ(world.activeSceneName(), "LevelSelection");
    EXPECT_FALSE(Live(LevelController::instance.get()).currentLevelObjective);
}

// The tap on a locked tile is answered: the tile shakes about where it rests, then stands
// still there again, and the padlock rattles.
TEST_F(MenuScenes, ALockedLevelShakesAndRattlesWhenTapped) {
    Boot();
    Tap("PlayButton");
    ASSERT_TRUE(RunUntilSettled("LevelSelection"));
    host::RectTransform& tile = Get<host::RectTransform>("7");
    // This is a copy, since the tile's own position changes during the shake.
    const host::Vec2 rest = tile.anchoredPosition;
    driver.Tap(CentreOf(Find("7")));
    float furthest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        driver.Step();
        // Sampled after each frame, because a single look could catch the tile as it passes
        // through its resting place. Only x may move; y is compared exactly.
        furthest = std::max(furthest, std::abs(tile.anchoredPosition.x - rest.x));
        EXPECT_EQ(tile.anchoredPosition.y, rest.y);
    }
    EXPECT_GT(furthest, 5.0f);
    driver.RunSeconds(1.0f);
    EXPECT_EQ(tile.anchoredPosition, rest);
    const auto* lock = Find("7").FindChild("Locked")->GetComponent<host::AudioSource>();
    ASSERT_NE(lock, nullptr);
    // One tap gives one rattle: the count would also show a sound started again during the shake.
    EXPECT_EQ(lock->playCount(), 1u);
    EXPECT_EQ(lock->clip()->name, content::SoundLibrary::kLock);
    EXPECT_EQ(world.activeSceneName(), "LevelSelection");
}

// The menu is alive while the player looks at it: the poles' stripes climb, the name floats.
TEST_F(MenuScenes, TheMenuTurnsItsPolesAndFloatsItsName) {
    Boot();
    const host::Image& glass = *Find("PoleLeft").FindChild("Glass")->GetComponent<host::Image>();
    // The image is held by reference and shows the present sprite, while this keeps the sprite
    // from the start to compare with.
    const auto firstStripes = glass.sprite;
    const host::Vec2 name = Get<host::RectTransform>("NameFloat").anchoredPosition;
    driver.RunSeconds(0.4f);
    EXPECT_NE(glass.sprite, firstStripes);
    EXPECT_NE(Get<host::RectTransform>("NameFloat").anchoredPosition, name);
}

// Each open tile shows the best stars its level has earned, lit from the left.
TEST_F(MenuScenes, LevelTilesShowTheirStoredStars) {
    for (int n = 1; n <= 3; ++n) world.settings().SetInt(Utility::LEVEL_NUMBER + std::to_string(n), 1);
    world.settings().SetInt(StarRating::Key(1), 3);
    world.settings().SetInt(StarRating::Key(2), 1);
    Boot();
    Tap("PlayButton");
    ASSERT_TRUE(RunUntilSettled("LevelSelection"));
    // Level 1 has three stars stored, so its first star is certainly lit and its sprite serves as
    // the pattern for a lit star.
    const host::Image& lit = *Find("1").FindDescendant("Star1")->GetComponent<host::Image>();
    for (const auto& [level, stars] : {std::pair{1, 3}, {2, 1}, {3, 0}}) {
        SCOPED_TRACE(level);
        for (int i = 1; i <= StarRating::kMost; ++i) {
            const auto& star =
                *Find(std::to_string(level)).FindDescendant("Star" + std::to_string(i))->GetComponent<host::Image>();
            // A star must match the lit sprite exactly when its number is within the stars earned.
            // For level 2 with one star, star 1 matches and star 2 must not; for level 3, with
            // nothing stored, none may match.
            EXPECT_EQ(star.sprite == lit.sprite, i <= stars) << "star " << i;
        }
    }
}

TEST_F(MenuScenes, ArrowsTurnThePagesInsideTheWindow) {
    Boot();
    Tap("PlayButton");
    ASSERT_TRUE(RunUntilSettled("LevelSelection"));
    auto& scroller = Get<LevelSelectionScroller>("LevelSelectionCanvas");
    EXPECT_FALSE(Get<host::Button>("LeftArrow").interactable);
    // The window is read once, as the viewport stays put while the tiles slide behind it. The tile
    // centres are asked for again after the turn.
    const host::Rect window = Get<host::RectTransform>("Viewport").screenRect();
    EXPECT_TRUE(window.Contains(CentreOf(Find("1"))));
    EXPECT_FALSE(window.Contains(CentreOf(Find("11"))));

    Tap("RightArrow");
    driver.RunSeconds(0.5f);
    EXPECT_EQ(scroller.counter, 1);
    // The first page has counter 0 and the second counter 1, where the row stands 1500 units to
    // the left. The page dots are numbered from 1, so counter 1 goes with PageDot2.
    EXPECT_FLOAT_EQ(Live(scroller.parent.get()).anchoredPosition.x, -1500.0f);
    EXPECT_TRUE(window.Contains(CentreOf(Find("11"))));
    EXPECT_FALSE(window.Contains(CentreOf(Find("1"))));
    EXPECT_TRUE(Get<host::Button>("LeftArrow").interactable);
    EXPECT_EQ(Get<host::Image>("PageDot2").color, Palette::kRed);
    EXPECT_EQ(Get<host::Image>("PageDot1").color, Palette::kCardEdge);
}

TEST_F(MenuScenes, OpensOnThePageOfTheFurthestLevelWithTheMarkerOnIt) {
    for (int n = 1; n <= 15; ++n)
        world.settings().SetInt(Utility::LEVEL_NUMBER + std::to_string(n), 1);
    world.settings().SetInt(Utility::LAST_UNLOCKED_LEVEL, 15);
    Boot();
    Tap("PlayButton");
    ASSERT_TRUE(RunUntilSettled("LevelSelection"));
    // Level 15 lies on the second page, so the screen opens with counter 1 without an arrow being
    // tapped.
    EXPECT_EQ(Get<LevelSelectionScroller>("LevelSelectionCanvas").counter, 1);
    // The marker is a child of the tile, so it travels with the tile when the pages turn.
    EXPECT_EQ(Find("ScissorMarker").parent(), &Find("15"));
    EXPECT_TRUE(Get<host::RectTransform>("Viewport").screenRect().Contains(CentreOf(Find("15"))));
}

TEST_F(MenuScenes, SettingsPanelSlidesInAndOutAndItsSwitchesFlip) {
    Boot();
    auto& panel = Get<host::RectTransform>("SettingsPanel");
    // Remembered so that the last check can ask for the same place again after the panel has been
    // open.
    const float closedX = panel.anchoredPosition.x;
    EXPECT_GT(panel.screenRect().min.x, 1920.0f) << "closed, the panel is off the screen";

    Tap("SettingButton");
    driver.RunSeconds(0.6f);
    EXPECT_LT(panel.screenRect().max().x, 1920.0f) << "open, it is wholly on the screen";

    Tap("SoundButton");
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(world.settings().GetInt(Utility::Sound, -1), 0);
    EXPECT_EQ(Get<host::Image>("SoundButton").sprite->name, "UI/Icon/SoundOff");
    Tap("MusicButton");
    EXPECT_EQ(world.settings().GetInt(Utility::Music, -1), 0);
    EXPECT_EQ(Get<host::Image>("MusicButton").sprite->name, "UI/Icon/MusicOff");
    Tap("SoundButton");
    EXPECT_EQ(world.settings().GetInt(Utility::Sound, -1), 1);
    EXPECT_EQ(Get<host::Image>("SoundButton").sprite->name, "UI/Icon/SoundOn");

    Tap("MoreGamesButton");
    ASSERT_FALSE(app().links.empty());
    // rfind with position 0 looks only at the start of the string, so a result of 0 means that the
    // link begins with this prefix.
    EXPECT_EQ(app().links.back().rfind("market://search?q=pub:", 0), 0u);

    driver.RunSeconds(0.5f);
    Tap("SettingButton");
    driver.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(panel.anchoredPosition.x, closedX);
}

TEST_F(MenuScenes, BackKeyAsksBeforeQuitting) {
    Boot();
    driver.BackKey();
    driver.Step(2);
    EXPECT_TRUE(Shown("QuitCanvas"));
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    Tap("QuitNoButton");
    EXPECT_FALSE(Shown("QuitCanvas"));
    EXPECT_EQ(world.time().timeScale(), 1.0f);

    driver.BackKey();
    driver.Step(2);
    Tap("QuitYesButton");
    // An exact count over both rounds: it would be 2 if the No button had quit as well.
    EXPECT_EQ(app().quitCount, 1);
}

TEST_F(MenuScenes, FewStarsOpenTheFeedbackFormWhoseTextIsMailed) {
    Boot();
    Tap("RateButton");
    ASSERT_TRUE(Shown("RatePanel"));
    Tap("Star2");
    // Tapping the second star lights it and leaves the third one plain.
    EXPECT_EQ(Get<host::Image>("Star2").sprite->name, "UI/Icon/StarGold");
    EXPECT_EQ(Get<host::Image>("Star3").sprite->name, "UI/Icon/Star");
    driver.RunSeconds(0.6f);
    ASSERT_TRUE(Shown("SendMailPanel"));

    // The field is tapped before the typing, to give it the keyboard focus.
    Tap("FeedbackField");
    driver.TypeText("剪得太慢 & 好");
    driver.Step(2);
    Tap("SendButton");
    ASSERT_FALSE(app().links.empty());
    const std::string& link = app().links.back();
    EXPECT_EQ(link.rfind("mailto:", 0), 0u);
    // The body is percent-encoded UTF-8: the first character typed is the three bytes E5 89 AA.
    EXPECT_NE(link.find("?subject=FeedBack_Of_Quenvale&body=%E5%89%AA"), std::string::npos) << link;
    // The typed " & " has to arrive encoded, since a bare ampersand would end the body and start
    // another field of the mailto link.
    EXPECT_NE(link.find("%20%26%20"), std::string::npos) << link;
    EXPECT_TRUE(RunUntilSettled("MainMenu"));
}

TEST_F(MenuScenes, ManyStarsLeadToTheStorePage) {
    Boot();
    Tap("RateButton");
    Tap("Star5");
    driver.RunSeconds(0.6f);
    ASSERT_FALSE(app().links.empty());
    EXPECT_EQ(app().links.back().rfind("market://details?id=", 0), 0u);
    EXPECT_TRUE(RunUntilSettled("MainMenu"));
    EXPECT_FALSE(Shown("RatePanel"));
}

TEST_F(MenuScenes, ShopCreditsAVideoOnlyOnceItsPlaceholderHasCountedDown) {
    Boot();
    Tap("ShopButton");
    ASSERT_TRUE(RunUntilSettled("Shop"));
    ShopController& shop = Get<ShopController>("ShopCanvas");
    // With nothing stored for the purse, the shop starts from 1000 coins.
    EXPECT_EQ(shop.totalCoin, 1000);
    EXPECT_EQ(Get<host::Text>("Total").text, "1000");

    // The placeholder says what it stands for and counts five seconds down before paying.
    Tap("WatchVideoButton");
    ASSERT_TRUE(Shown("AdvertPanel"));
    EXPECT_EQ(Get<host::Text>("Countdown").text, "5");
    driver.RunSeconds(4.5f);
    // After 4.5 of the five seconds half a second is left, and the display rounds it up to 1.
    EXPECT_EQ(Get<host::Text>("Countdown").text, "1");
    EXPECT_EQ(shop.totalCoin, 1000) << "nothing before the end";
    // This makes 5.1 seconds in all, just past the end, so the panel closes and 500 coins are
    // added.
    driver.RunSeconds(0.6f);
    EXPECT_FALSE(Shown("AdvertPanel"));
    EXPECT_EQ(shop.totalCoin, 1500);
    EXPECT_EQ(world.settings().GetInt(Utility::COIN, 0), 1500);

    // Closed early, it pays nothing; the back key meanwhile stays with the panel.
    Tap("WatchVideoButton");
    ASSERT_TRUE(Shown("AdvertPanel"));
    driver.BackKey();
    driver.Step(2);
    EXPECT_EQ(world.activeSceneName(), "Shop");
    Tap("AdvertCloseButton");
    EXPECT_FALSE(Shown("AdvertPanel"));
    // Six seconds are longer than the whole countdown, so one that kept running behind the closed
    // panel would have paid by now.
    driver.RunSeconds(6.0f);
    EXPECT_EQ(shop.totalCoin, 1500);

    // Offline: the no-internet panel, no advert, no coins.
    app().reachable = false;
    Tap("WatchVideoButton");
    ASSERT_TRUE(Shown("NoInternetPanel"));
    EXPECT_FALSE(Shown("AdvertPanel"));
    driver.RunSeconds(6.0f);
    EXPECT_EQ(shop.totalCoin, 1500);
    Tap("OkButton");
    EXPECT_FALSE(Shown("NoInternetPanel"));

    // With no panel open, the same key that stayed with the advert earlier now returns to the main
    // menu.
    driver.BackKey();
    EXPECT_TRUE(RunUntilSettled("MainMenu")) << "the back key leaves the shop";
}

// Money buttons need a payment service this build does not have: they are shown unavailable.
TEST_F(MenuScenes, TheShopsMoneyOffersAreShownUnavailable) {
    Boot();
    Tap("ShopButton");
    ASSERT_TRUE(RunUntilSettled("Shop"));
    for (const char* offer : {"Buy_RAZOR_2", "Buy_TOWEL", "Buy_PERFUME"})
        EXPECT_FALSE(Get<host::Button>(offer).interactable) << offer;
    EXPECT_TRUE(Shown("PaymentNote"));
    EXPECT_FALSE(Get<host::Text>("PaymentNote").text.empty());
    app().reachable = false;
    // While offline, a press that got through would bring up the no-internet panel, so its absence
    // shows that the button ignored the tap.
    Tap("Buy_TOWEL");
    EXPECT_FALSE(Shown("NoInternetPanel")) << "a dimmed button takes no press";
}

TEST_F(MenuScenes, RewardBoxOpensOnTheNativeRequestAndFillsToItsVideo) {
    Boot();
    auto& sdk = static_cast<host::StandInPublisherSdk&>(world.Get<host::PublisherServices>().sdk());
    // The message must match exactly: with a trailing space the form stays shut, without it the
    // form opens.
    sdk.Deliver(host::kRewardBoxMessage, "1001 ");
    driver.Step();
    EXPECT_FALSE(Shown("OpenBoxForm"));
    sdk.Deliver(host::kRewardBoxMessage, "1001");
    driver.Step();
    ASSERT_TRUE(Shown("OpenBoxForm"));

    // The largest threshold and the smallest step need fourteen quick taps.
    for (int tap = 0; tap < 20 && Shown("OpenBoxForm"); ++tap) Tap("OpenButton");
    EXPECT_FALSE(Shown("OpenBoxForm"));
    EXPECT_EQ(log.Count("弹出激励"), 1);
    EXPECT_EQ(log.Count("PublisherSdk ShowRewardedVideo key_SetPlay1"), 1);
    EXPECT_TRUE(Shown("AdvertPanel")) << "its video is the placeholder too";
    // Half a second more than the five the placeholder counts down.
    driver.RunSeconds(5.5f);
    EXPECT_FALSE(Shown("AdvertPanel"));
}

// In play, with nothing delivered by hand: the stand-in's native side answers the third
// request for the box, the main menu's play button asking each time.
TEST_F(MenuScenes, ThePlayButtonBringsTheRewardBoxNowAndThen) {
    Boot();
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        // The first press starts on the main menu; the later ones must first come back from the
        // level selection.
        if (press > 1) {
            Tap("BackButton");
            ASSERT_TRUE(RunUntilSettled("MainMenu"));
        }
        Tap("PlayButton");
        ASSERT_TRUE(RunUntilSettled("LevelSelection"));
        // The box must stay away on presses 1 and 2 and appear on press 3.
        EXPECT_EQ(Shown("OpenBoxForm"), press == 3);
    }
    Tap("CloseButton");
    EXPECT_FALSE(Shown("OpenBoxForm"));
}

TEST_F(MenuScenes, IntroOfLevelOneEndsInItsTaskListByItself) {
    Boot();
    Tap("PlayButton");
    ASSERT_TRUE(RunUntilSettled("LevelSelection"));
    Tap("1");
    ASSERT_TRUE(RunUntilSettled("Animation"));
    int taskListLoads = 0;
    world.sceneLoaded.Add(this, [&](host::Scene& scene, host::LoadSceneMode) {
        // The comparison adds 1 for the task list and 0 for other scenes.
        taskListLoads += scene.name() == "LevelTask";
    });
    EXPECT_TRUE(RunUntilSettled("LevelTask", 5.0f));
    // The count is read a second after the arrival, so that a second load of the task list would
    // be seen.
    driver.RunSeconds(1.0f);
    EXPECT_EQ(taskListLoads, 1);
    // The handler holds a reference to the local counter, so it has to be removed before the test
    // returns and the counter is gone.
    world.sceneLoaded.Remove(this);
}

TEST_F(MenuScenes, SkippingTheIntroLoadsTheTaskListOnce) {
    Boot();
    // Level 1 is put in play by hand, with an empty status for a task not yet scored, because the
    // intro is loaded here without passing through the level selection.
    Choose(1, "");
    Loader().LoadScene("Animation");
    ASSERT_TRUE(RunUntilSettled("Animation"));
    int taskListLoads = 0;
    world.sceneLoaded.Add(this, [&](host::Scene& scene, host::LoadSceneMode) {
        taskListLoads += scene.name() == "LevelTask";
    });
    Tap("SkipButton");
    ASSERT_TRUE(RunUntilSettled("LevelTask", 1.0f));
    // Leaves time for the intro's own ending to come round after the skip; it must not load the
    // task list again.
    driver.RunSeconds(4.0f);
    EXPECT_EQ(taskListLoads, 1);
    world.sceneLoaded.Remove(this);
}

TEST_F(MenuScenes, WellDoneReturnsToLevelSelectionAfterFiveSeconds) {
    Boot();
    Loader().LoadScene("WelDoneScene");
    ASSERT_TRUE(RunUntilSettled("WelDoneScene"));
    EXPECT_GE(log.Count("PublisherSdk OpenRewardBox"), 1);
    // After 4.5 seconds the scene must still be there, and within two more it must have moved on,
    // which puts the change near five seconds.
    driver.RunSeconds(4.5f);
    EXPECT_EQ(world.activeSceneName(), "WelDoneScene");
    EXPECT_TRUE(RunUntilSettled("LevelSelection", 2.0f));
}

// However the last scene was left, a paused clock included, the next one runs: the well-done
// scene's five seconds of game time pass and it moves on by itself.
TEST_F(MenuScenes, ASceneLeftWhilePausedStartsTheNextOneRunning) {
    Boot();
    driver.BackKey();
    driver.Step(2);
    ASSERT_EQ(world.time().timeScale(), 0.0f) << "the quit confirmation stops the clock";
    // The scene is loaded with the quit confirmation still open, so nothing has set the clock
    // going again beforehand.
    Loader().LoadScene("WelDoneScene");
    ASSERT_TRUE(RunUntilSettled("WelDoneScene"));
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    // The limit of seven seconds leaves two to spare over the five the scene waits.
    EXPECT_TRUE(RunUntilSettled("LevelSelection", 7.0f));
}

}  // namespace
