/*
 * These tests load the level selection scene into a simulated world and compare what it shows with
 * what the settings store holds. A test usually writes its settings first, then calls Open(), then
 * reads components or taps buttons, because the opening is what turns stored values into page,
 * coins, locks and marker. Taps and time go through the fixture's driver, so slides advance only
 * when a test steps or runs it. The table suites repeat one test body for boundary values, with an
 * empty optional standing for a setting that was never written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Utility.h"
#include "host/RectMask.h"
#include "menus/Level.h"
#include "menus/LevelSelection.h"
#include "menus/LevelSelectionScroller.h"
#include "support/MenuFixture.h"
#include "support/MenuScenes.h"

namespace {

using menu_scenes::kPageWidth;

class LevelSelectionTest : public MenuFixture {
protected:
    // GoogleTest builds a new fixture for each test, so services and scene registrations start
    // afresh. Registering loads nothing; a test has to call Open() before it uses the accessors
    // below.
    LevelSelectionTest() {
        StartServices();
        menu_scenes::RegisterAll(world);
    }
    // May be called more than once in a test. The accessors below search again on each call, so
    // they find the newly opened screen, whereas a reference kept from before a second Open()
    // should not be reused.
    void Open() {
        world.LoadSceneNow(Utility::LEVEL_SELECTION);
        driver.Step(2);
    }
    LevelSelection& screen() { return FindComponent<LevelSelection>("Canvas"); }
    LevelSelectionScroller& scroller() { return FindComponent<LevelSelectionScroller>("Canvas"); }
    host::RectTransform& strip() { return FindComponent<host::RectTransform>("Pages"); }
    host::Button& arrow(const char* name) { return FindComponent<host::Button>(name); }
    // Levels count from 1 and sit ten to a page: level 17 gives 16 / 10 = page 1 and 16 % 10 =
    // child 6. Pass at least 1, since 0 would wrap to a huge index and at() would throw.
    host::SceneObject& levelButton(int n) {
        const size_t page = static_cast<size_t>(n - 1) / 10;
        return Live(screen().parentOfLevel.at(page)).child(static_cast<size_t>(n - 1) % 10);
    }
};

// An empty furthest leaves the setting unwritten; page counts from 0.
struct OpeningCase {
    std::optional<int> furthest;
    int page;
};

class LevelSelectionOpening : public LevelSelectionTest,
                              public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(LevelSelectionOpening, OpensOnThePageOfTheFurthestLevel) {
    if (GetParam().furthest)
        world.settings().SetInt(Utility::LAST_UNLOCKED_LEVEL, *GetParam().furthest);
    Open();
    const int page = GetParam().page;
    EXPECT_EQ(scroller().counter, page);
    // The strip moves left by one page width for each page, so page 2 rests at minus two widths.
    // The comparison is exact here because the screen opens in place; after a slide the tests
    // allow a small tolerance.
    EXPECT_EQ(strip().anchoredPosition.x, -page * kPageWidth);
    EXPECT_EQ(arrow("Left").interactable, page != 0);
    // Page 3 is the last one: 40 levels at ten a page give indices 0 to 3.
    EXPECT_EQ(arrow("Right").interactable, page != 3);
    // The page shown is the one under the window.
    host::SceneObject& shown = Live(screen().parentOfLevel.at(static_cast<size_t>(page)));
    EXPECT_TRUE(Live(shown.GetComponent<host::RectTransform>()).screenRect().Contains({960, 540}));
}

// The values sit on both sides of each page boundary: 10 stays on page 0 and 11 opens page 1.
// Level 41 would compute to page 4, so its expected 3 checks the clamp to the last page.
INSTANTIATE_TEST_SUITE_P(Table, LevelSelectionOpening,
                         ::testing::Values(OpeningCase{std::nullopt, 0}, OpeningCase{1, 0},
                                           OpeningCase{10, 0}, OpeningCase{11, 1},
                                           OpeningCase{20, 1}, OpeningCase{21, 2},
                                           OpeningCase{30, 2}, OpeningCase{31, 3},
                                           OpeningCase{40, 3}, OpeningCase{41, 3}),
                         [](const auto& p) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and each must be unique within the suite.
                             return p.param.furthest ? "level_" + std::to_string(*p.param.furthest)
                                                     : std::string("absent");
                         });

TEST_F(LevelSelectionTest, ArrowsTurnPagesAndStopAtTheEnds) {
    Open();
    // At the first page the left arrow takes the touch and does nothing.
    Tap(arrow("Left"));
    // A second is long enough for any slide to finish, so an unchanged counter means that none was
    // started.
    driver.RunSeconds(1.0f);
    EXPECT_EQ(scroller().counter, 0);
    EXPECT_EQ(strip().anchoredPosition.x, 0.0f);
    for (int page = 1; page <= 3; ++page) {
        Tap(arrow("Right"));
        driver.RunSeconds(1.0f);
        EXPECT_EQ(scroller().counter, page);
        EXPECT_FALSE(scroller().isMoving);
        EXPECT_NEAR(strip().anchoredPosition.x, -page * kPageWidth, 0.005f);
    }
    EXPECT_FALSE(arrow("Right").interactable);
    EXPECT_TRUE(arrow("Left").interactable);
    // The earlier taps have already been counted, so the check is against a baseline. A disabled
    // arrow gives no click either, unlike an enabled one whose press is ignored.
    const unsigned before = clicks();
    Tap(arrow("Right"));
    driver.RunSeconds(1.0f);
    EXPECT_EQ(scroller().counter, 3);
    EXPECT_EQ(clicks(), before);
    Tap(arrow("Left"));
    driver.RunSeconds(1.0f);
    EXPECT_EQ(scroller().counter, 2);
    EXPECT_NEAR(strip().anchoredPosition.x, -2 * kPageWidth, 0.005f);
    EXPECT_TRUE(arrow("Right").interactable);
}

TEST_F(LevelSelectionTest, PressDuringASlideClicksAndChangesNothing) {
    Open();
    Tap(arrow("Right"));
    // The rest of the test is meaningful only while the strip is still travelling, so it stops
    // here if the slide has already ended.
    ASSERT_TRUE(scroller().isMoving);
    // Held by value, so a later change to the scroller's target would show up in the comparison.
    const host::Vec2 target = scroller().targetPos;
    const unsigned before = clicks();
    Tap(arrow("Right"));
    Tap(arrow("Right"));
    EXPECT_TRUE(scroller().isMoving);
    EXPECT_EQ(clicks(), before + 2);
    EXPECT_EQ(scroller().counter, 1);
    EXPECT_EQ(scroller().targetPos, target);
    // The arrows keep their look until the slide ends.
    EXPECT_FALSE(arrow("Left").interactable);
    // Once the slide has run out the counter is still 1, which shows that the two extra presses
    // were dropped and not queued.
    driver.RunSeconds(1.0f);
    EXPECT_EQ(scroller().counter, 1);
    EXPECT_NEAR(strip().anchoredPosition.x, -kPageWidth, 0.005f);
    EXPECT_TRUE(arrow("Left").interactable);
}

struct CoinCase {
    std::optional<int> stored;
    int shown;
};

class LevelSelectionCoins : public LevelSelectionTest,
                            public ::testing::WithParamInterface<CoinCase> {};

TEST_P(LevelSelectionCoins, OpeningStoresTheCoinsBackAndTheWayBack) {
    if (GetParam().stored) world.settings().SetInt(Utility::COIN, *GetParam().stored);
    Open();
    // The fallback of -1 matches no expected value, so a key that was never written back fails
    // here and cannot pass as a balance of 0.
    EXPECT_EQ(world.settings().GetInt(Utility::COIN, -1), GetParam().shown);
    EXPECT_TRUE(world.settings().HasKey(Utility::COIN));
    EXPECT_EQ(screen().TotalCoin(), GetParam().shown);
    EXPECT_EQ(FindComponent<host::Text>("Coins").text, std::to_string(GetParam().shown));
    EXPECT_EQ(world.settings().GetString(Utility::LAST_STATE, ""), Utility::LEVEL_SELECTION);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelSelectionCoins,
                         ::testing::Values(CoinCase{std::nullopt, 0}, CoinCase{0, 0},
                                           CoinCase{1250, 1250}),
                         [](const auto& p) {
                             return p.param.stored ? "stored_" + std::to_string(*p.param.stored)
                                                   : std::string("absent");
                         });

TEST_F(LevelSelectionTest, TheThousandCoinGiftSaturatesAtTheLargestBalance) {
    // Adding 1000 gives 2147484000, which is 353 more than a 32-bit int can hold. The sum must
    // stop at 2147483647 and not wrap to a negative balance.
    world.settings().SetInt(Utility::COIN, 2147483000);
    Open();
    screen().GetCoin();
    EXPECT_EQ(world.settings().GetInt(Utility::COIN, 0), 2147483647);
}

TEST_F(LevelSelectionTest, EachButtonShowsItsOwnLock) {
    host::SettingsStore& store = world.settings();
    store.SetInt(Utility::LEVEL_NUMBER + "1", 1);
    store.SetInt(Utility::LEVEL_NUMBER + "3", 0);
    store.SetInt(Utility::LEVEL_NUMBER + "4", 7);
    store.SetString(Utility::LEVEL_NUMBER + "5", "1");  // another type reads as absent
    Open();
    // Both a stored 0 and a missing key mean locked, while 7 unlocks just as 1 does. Level 40
    // checks a button on the last page that has no key.
    const struct {
        int level;
        bool unlocked;
    } cases[] = {{1, true}, {2, false}, {3, false}, {4, true}, {5, false}, {40, false}};
    for (const auto& c : cases) {
        host::SceneObject& button = levelButton(c.level);
        const Level& level = Live(button.GetComponent<Level>());
        EXPECT_EQ(level.isUnlocked, c.unlocked) << c.level;
        EXPECT_EQ(Live(level.unlockObj).activeSelf(), c.unlocked) << c.level;
        EXPECT_EQ(Live(level.lockObj).activeSelf(), !c.unlocked) << c.level;
    }
}

TEST_F(LevelSelectionTest, PressingALevelStartsItThroughTheLevelController) {
    LevelController& levels = Live(LevelController::instance);
    // Objectives are added in level order, so level n lies at index n - 1. Each gets one task.
    for (int n = 1; n <= 40; ++n) {
        auto level = std::make_shared<LevelObjective>();
        level->levelNumber = n;
        level->allTask.push_back(std::make_shared<Task>());
        levels.allLevelObjective.push_back(level);
    }
    // Level 17 makes the screen open on page 1, which brings its button under the window where a
    // tap can reach it.
    world.settings().SetInt(Utility::LAST_UNLOCKED_LEVEL, 17);
    Open();
    // Drops what start-up and opening logged, so the advert count below covers the tap alone.
    log.Clear();
    Tap(levelButton(17));
    ASSERT_TRUE(levels.currentLevelObjective);
    EXPECT_EQ(levels.currentLevelObjective->levelNumber, 17);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(log.Count("PublisherSdk ShowInterstitial"), 1);
}

TEST_F(LevelSelectionTest, ButtonNotNamedWithANumberStartsNothing) {
    Open();
    host::SceneObject& button = levelButton(2);
    // The rename comes after opening, and the logged message carries the new name, so the name is
    // read at the press. The leading 2 is not enough: the whole name has to be a number.
    button.SetName("2b");
    log.Clear();
    Tap(button);
    EXPECT_FALSE(Live(LevelController::instance).currentLevelObjective);
    EXPECT_TRUE(log.Contains("Level button \"2b\" is not named with a level number"));
    EXPECT_EQ(log.Count("PublisherSdk ShowInterstitial"), 0);
}

TEST_F(LevelSelectionTest, BackGoesToTheMenuAndShopRemembersThisScreen) {
    Open();
    log.Clear();
    Tap(Find("Back"));
    EXPECT_EQ(activeScene(), Utility::MAIN_MENU);
    EXPECT_EQ(log.Count("PublisherSdk ShowInterstitial"), 1);
    Open();
    // Opening this screen already stores its own name as the last state. Overwriting it makes the
    // later check prove that the Shop button wrote it again.
    world.settings().SetString(Utility::LAST_STATE, "elsewhere");
    Tap(Find("Shop"));
    EXPECT_EQ(activeScene(), Utility::SHOP);
    EXPECT_EQ(world.settings().GetString(Utility::LAST_STATE, ""), Utility::LEVEL_SELECTION);
    EXPECT_EQ(clicks(), 2u);
}

// on is the level whose button should carry the marker.
struct MarkerCase {
    std::optional<int> furthest;
    int on;
};

class LevelSelectionMarker : public LevelSelectionTest,
                             public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(LevelSelectionMarker, MarkerSitsOnTheFurthestLevel) {
    if (GetParam().furthest)
        world.settings().SetInt(Utility::LAST_UNLOCKED_LEVEL, *GetParam().furthest);
    Open();
    screen().SetScissorAnim();
    host::SceneObject& marker = Live(screen().scissorImage);
    // Comparing addresses shows that the marker became a child of that very button; the zero
    // offset then places it at the button's anchor.
    EXPECT_EQ(marker.parent(), &levelButton(GetParam().on));
    EXPECT_EQ(Live(marker.GetComponent<host::RectTransform>()).anchoredPosition, host::Vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Table, LevelSelectionMarker,
                         ::testing::Values(MarkerCase{std::nullopt, 1}, MarkerCase{1, 1},
                                           MarkerCase{10, 10}, MarkerCase{11, 11},
                                           MarkerCase{40, 40},
                                           // Past the last level, and nonsense below the first.
                                           MarkerCase{41, 40}, MarkerCase{0, 1}, MarkerCase{-5, 1}),
                         [](const auto& p) {
                             if (!p.param.furthest) return std::string("absent");
                             const int n = *p.param.furthest;
                             // A minus sign is not allowed in a test name, so -5 becomes
                             // "minus_5".
                             return (n < 0 ? "minus_" : "level_") + std::to_string(n < 0 ? -n : n);
                         });

TEST_F(LevelSelectionTest, UnlockAllAndLockAllShowOnTheNextOpening) {
    Open();
    screen().UnlockAllLevel();
    EXPECT_EQ(world.settings().GetInt(Utility::LAST_UNLOCKED_LEVEL, 0), 40);
    Open();
    // Unlocking everything stores 40 as the furthest level, and (40 - 1) / 10 is page 3.
    EXPECT_EQ(scroller().counter, 3);
    for (int n = 1; n <= 40; ++n)
        EXPECT_TRUE(Live(levelButton(n).GetComponent<Level>()).isUnlocked) << n;
    // Locking all still leaves level 1 open and the furthest level at 1, so the player has
    // somewhere to start.
    screen().LockAllLevel();
    EXPECT_EQ(world.settings().GetInt(Utility::LAST_UNLOCKED_LEVEL, 0), 1);
    EXPECT_EQ(world.settings().GetInt(Utility::LEVEL_NUMBER + "1", 0), 1);
    Open();
    EXPECT_EQ(scroller().counter, 0);
    EXPECT_TRUE(Live(levelButton(1).GetComponent<Level>()).isUnlocked);
    for (int n = 2; n <= 40; ++n)
        EXPECT_FALSE(Live(levelButton(n).GetComponent<Level>()).isUnlocked) << n;
}

TEST_F(LevelSelectionTest, GetCoinAddsAThousandAndStoresIt) {
    world.settings().SetInt(Utility::COIN, 5);
    Open();
    screen().GetCoin();
    EXPECT_EQ(world.settings().GetInt(Utility::COIN, 0), 1005);
    // The label follows the new balance at once, without another opening: 5 + 1000 shows as
    // "1005".
    EXPECT_EQ(FindComponent<host::Text>("Coins").text, "1005");
}

}  // namespace
