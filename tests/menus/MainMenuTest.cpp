/*
 * These tests drive the main menu through a simulated launch: stored switches, rating timer, quit
 * dialog, settings panel, store links and the ways to other scenes. A test sets the clock and the
 * settings, opens the menu, and then checks pictures, stored values, recorded links or log lines.
 * The clock is a plain value on the fake application, so hours pass by assigning to it, while
 * driver time only advances frames and timers. Reopening within one test stands for a later
 * launch, since the settings store carries over between openings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Utility.h"
#include "host/AnimationController.h"
#include "host/DateTime.h"
#include "host/Sprite.h"
#include "menus/MainMenu.h"
#include "support/MenuFixture.h"
#include "support/MenuScenes.h"

using host::DateTime;

namespace {

class MainMenuTest : public MenuFixture {
protected:
    // Runs before each test body, but opens nothing, so a test can still set the clock and the
    // settings that the first opening will read.
    MainMenuTest() {
        StartServices();
        menu_scenes::RegisterAll(world);
    }
    // Opens the menu as the game does at launch, and lets its rating timer run.
    void OpenMenu() {
        world.LoadSceneNow(Utility::MAIN_MENU);
        driver.RunSeconds(0.1f);
    }
    MainMenu& menu() { return FindComponent<MainMenu>("Canvas"); }
    SoundController& sound() { return Live(SoundController::instance); }
    // Returns the bare pointer for identity checks: two sprites count as equal only if they are
    // the same object.
    const host::Sprite* SpriteOn(const char* button) {
        return FindComponent<host::Image>(button).sprite.get();
    }
    // The fallback of -100 is a value these tests never store, so a missing key cannot be mistaken
    // for a switch that is off.
    int Stored(const std::string& key) { return world.settings().GetInt(key, -100); }
};

TEST_F(MainMenuTest, FirstLaunchStoresBothSwitchesOnAndTheMoment) {
    // Set before opening, because the opening is what records the moment.
    app().now = DateTime::FromCivil(2026, 3, 14, 9, 26, 53);
    OpenMenu();
    EXPECT_EQ(Stored(Utility::Sound), 1);
    EXPECT_EQ(Stored(Utility::Music), 1);
    EXPECT_TRUE(sound().isSoundOn);
    EXPECT_TRUE(sound().isMusicOn);
    EXPECT_EQ(SpriteOn("Sound"), menu().soundSprite[0].get());
    EXPECT_EQ(SpriteOn("Music"), menu().musicSprite[0].get());
    EXPECT_EQ(Stored(Utility::Firsttime), 1);
    const std::string stored = world.settings().GetString("sysString", "");
    // The moment is kept as decimal text of its 64-bit binary form. That form carries the kind as
    // well as the ticks, which is why the value read back is Local again.
    EXPECT_EQ(stored, std::to_string(app().now.ToBinary()));
    const DateTime back = DateTime::FromBinary(std::stoll(stored));
    EXPECT_EQ(back.ticks, app().now.ticks);
    EXPECT_EQ(back.kind, DateTime::Kind::Local);
    // Opening the menu switched its input dispatcher on.
    EXPECT_TRUE(Live(menu().eventSystem).activeSelf());
}

// One stored value is used for both Sound and Music, so each row checks the two switches together.
struct SwitchCase {
    const char* name;
    std::optional<int> stored;  // absent: never stored
    int after;
    bool on;
};

class MainMenuSwitches : public MainMenuTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MainMenuSwitches, OpeningAppliesTheStoredSwitchAndItsPicture) {
    const SwitchCase& c = GetParam();
    if (c.stored) world.settings().SetInt(Utility::Sound, *c.stored);
    if (c.stored) world.settings().SetInt(Utility::Music, *c.stored);
    OpenMenu();
    EXPECT_EQ(Stored(Utility::Sound), c.after);
    EXPECT_EQ(Stored(Utility::Music), c.after);
    EXPECT_EQ(sound().isSoundOn, c.on);
    EXPECT_EQ(sound().isMusicOn, c.on);
    // In both sprite lists index 0 is the picture for on and index 1 the picture for off.
    EXPECT_EQ(SpriteOn("Sound"), menu().soundSprite[c.on ? 0 : 1].get());
    EXPECT_EQ(SpriteOn("Music"), menu().musicSprite[c.on ? 0 : 1].get());
}

INSTANTIATE_TEST_SUITE_P(Table, MainMenuSwitches,
                         ::testing::Values(SwitchCase{"absent", std::nullopt, 1, true},
                                           SwitchCase{"on", 1, 1, true},
                                           SwitchCase{"off", 0, 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MainMenuTest, SwitchButtonShowsThePictureOfTheNewState) {
    OpenMenu();
    Tap(Find("Sound"));
    EXPECT_FALSE(sound().isSoundOn);
    EXPECT_EQ(Stored(Utility::Sound), 0);
    EXPECT_EQ(SpriteOn("Sound"), menu().soundSprite[1].get());
    Tap(Find("Sound"));
    EXPECT_TRUE(sound().isSoundOn);
    EXPECT_EQ(SpriteOn("Sound"), menu().soundSprite[0].get());
    Tap(Find("Music"));
    EXPECT_FALSE(sound().isMusicOn);
    EXPECT_EQ(Stored(Utility::Music), 0);
    EXPECT_EQ(SpriteOn("Music"), menu().musicSprite[1].get());
    // Each of the three taps clicks, including the one that turned the sound off.
    EXPECT_EQ(clicks(), 3u);
}

// Offsets are counted in clock ticks, and a day is too many of them for 32 bits. A tick is 100
// nanoseconds, as the row one tick short of twelve hours shows with its seven decimals.
constexpr std::int64_t kMinute = 60 * DateTime::kTicksPerSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// firsttime is the state expected after the second opening, and difference is the elapsed time as
// the log prints it.
struct ReopenCase {
    const char* name;
    std::int64_t later;  // ticks after the first launch
    int firsttime;
    const char* difference;
};

class MainMenuRatingTimer : public MainMenuTest,
                            public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(MainMenuRatingTimer, TwelveHoursAfterTheFirstLaunchTheStateMovesOn) {
    const DateTime first = DateTime::FromCivil(2026, 5, 1, 20, 15, 0);
    app().now = first;
    OpenMenu();
    // The second opening compares times only from state 1, so there is no point in going on
    // without it.
    ASSERT_EQ(Stored(Utility::Firsttime), 1);
    // Only the second opening's lines may count towards the totals below.
    log.Clear();
    app().now = DateTime{first.ticks + GetParam().later};
    OpenMenu();
    EXPECT_EQ(Stored(Utility::Firsttime), GetParam().firsttime);
    EXPECT_EQ(log.Count("oldDate: 2026-05-01 20:15:00"), 1);
    EXPECT_EQ(log.Count(std::string("Difference: ") + GetParam().difference), 1);
    // The first moment is kept; later openings compare with it still.
    EXPECT_EQ(world.settings().GetString("sysString", ""), std::to_string(first.ToBinary()));
}

// The limit is inclusive: exactly twelve hours moves the state to 2 and one tick less does not.
// Elapsed time counts, not the date: five hours after 20:15 is 01:15 on the next day, yet the
// state stays at 1. The sign counts too, so a clock set back by 61 hours is not taken for 61 hours
// passed.
INSTANTIATE_TEST_SUITE_P(
    Table, MainMenuRatingTimer,
    ::testing::Values(ReopenCase{"same_moment", 0, 1, "00:00:00"},
                      ReopenCase{"eleven_hours_59", 11 * kHour + 59 * kMinute, 1, "11:59:00"},
                      ReopenCase{"a_tick_short_of_12", 12 * kHour - 1, 1, "11:59:59.9999999"},
                      ReopenCase{"twelve_hours", 12 * kHour, 2, "12:00:00"},
                      ReopenCase{"past_midnight_but_5_hours", 5 * kHour, 1, "05:00:00"},
                      ReopenCase{"a_day", kDay, 2, "1.00:00:00"},
                      ReopenCase{"three_days_and_an_hour", 3 * kDay + kHour, 2, "3.01:00:00"},
                      ReopenCase{"clock_set_back_an_hour", -kHour, 1, "-01:00:00"},
                      ReopenCase{"clock_set_back_two_days", -2 * kDay - 13 * kHour, 1,
                                 "-2.13:00:00"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MainMenuTest, ReachedStateStaysWhateverTheClockSays) {
    const DateTime first = DateTime::FromCivil(2026, 5, 1, 8, 0, 0);
    app().now = first;
    OpenMenu();
    app().now = DateTime{first.ticks + 13 * kHour};
    OpenMenu();
    ASSERT_EQ(Stored(Utility::Firsttime), 2);
    log.Clear();
    // The clock goes back to the first launch, a difference of zero. State 2 remains, and the
    // missing "oldDate" line shows that the comparison is not even made in that state.
    app().now = first;
    OpenMenu();
    EXPECT_EQ(Stored(Utility::Firsttime), 2);
    EXPECT_FALSE(log.Contains("oldDate"));
}

TEST_F(MainMenuTest, UnreadableStoredMomentEndsQuietly) {
    // Among these are trailing letters, a leading space, a number beyond 64 bits, an exponent and
    // a doubled sign. The whole text has to be one valid integer.
    for (const char* text : {"", "soon", "123abc", " 42", "99999999999999999999", "1.5e9", "--1"}) {
        world.settings().SetInt(Utility::Firsttime, 1);
        world.settings().SetString("sysString", text);
        // A date this late makes a lenient reader fail the test: "123abc" taken as 123 ticks would
        // lie far more than twelve hours back and move the state to 2.
        app().now = DateTime::FromCivil(2030, 1, 1, 0, 0, 0);
        log.Clear();
        OpenMenu();
        EXPECT_EQ(Stored(Utility::Firsttime), 1) << text;
        EXPECT_EQ(world.settings().GetString("sysString", "x"), text);
        EXPECT_FALSE(log.Contains("oldDate")) << text;
    }
}

TEST_F(MainMenuTest, RatingTimerWaitsAMomentAfterOpening) {
    world.LoadSceneNow(Utility::MAIN_MENU);
    driver.Step();
    // One frame is too early, so the key is still missing and the fallback comes back. This wait
    // is why OpenMenu() runs for a tenth of a second.
    EXPECT_EQ(Stored(Utility::Firsttime), -100);
    driver.RunSeconds(0.05f);
    EXPECT_EQ(Stored(Utility::Firsttime), 1);
}

TEST_F(MainMenuTest, BackKeyTogglesTheQuitConfirmationAndTheClock) {
    OpenMenu();
    host::SceneObject& quit = Live(menu().quitCanvas);
    for (int press = 0; press < 4; ++press) {
        driver.BackKey();
        // The key press takes effect in the next frame.
        driver.Step();
        // Presses 0 and 2 open the dialog, 1 and 3 close it. The closing presses arrive while the
        // time scale is 0, so the key handling must not depend on scaled time.
        const bool shown = press % 2 == 0;
        EXPECT_EQ(quit.activeSelf(), shown) << press;
        EXPECT_EQ(world.time().timeScale(), shown ? 0.0f : 1.0f) << press;
    }
}

TEST_F(MainMenuTest, QuitConfirmationButtons) {
    OpenMenu();
    driver.BackKey();
    driver.Step();
    // The clock is stopped at this point, yet the buttons must still respond and No must start it
    // again.
    Tap(Find("No"));
    EXPECT_FALSE(Live(menu().quitCanvas).activeSelf());
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_EQ(app().quitCount, 0);
    driver.BackKey();
    driver.Step();
    Tap(Find("Yes"));
    EXPECT_EQ(app().quitCount, 1);
    EXPECT_EQ(clicks(), 2u);
}

TEST_F(MainMenuTest, SettingsButtonIsLockedWhileThePanelMoves) {
    OpenMenu();
    host::AnimationController& anim = FindComponent<host::AnimationController>("SettingsPanel");
    Tap(Find("Setting"));
    EXPECT_EQ(anim.GetInteger("isOpen"), 1);
    EXPECT_TRUE(menu().isSettingPanelOpen);
    EXPECT_FALSE(menu().canClickSetting);
    // A second press inside the animation's second does nothing, not even a click.
    driver.RunSeconds(0.5f);
    Tap(Find("Setting"));
    EXPECT_EQ(anim.GetInteger("isOpen"), 1);
    EXPECT_TRUE(menu().isSettingPanelOpen);
    EXPECT_EQ(clicks(), 1u);
    // With the earlier half second this completes the animation's second, and the button is
    // released.
    driver.RunSeconds(0.5f);
    EXPECT_TRUE(menu().canClickSetting);
    Tap(Find("Setting"));
    EXPECT_EQ(anim.GetInteger("isOpen"), 0);
    EXPECT_FALSE(menu().isSettingPanelOpen);
    // Three presses were made but only two were accepted, and the blocked one was silent.
    EXPECT_EQ(clicks(), 2u);
}

TEST_F(MainMenuTest, StoreLinksUseTheBuildSettings) {
    OpenMenu();
    Tap(Find("Rate"));
    Tap(Find("MoreGames"));
    // The fake application records each link it is given, so order and exact text can be compared.
    EXPECT_EQ(app().links, (std::vector<std::string>{"market://details?id=com.quenvale.barber3d",
                                                     "market://search?q=pub:QuenvaleGames"}));
    EXPECT_EQ(clicks(), 2u);
}

// A device with no store app (a desktop) gets the store's web pages instead; a link no
// opener takes is logged.
TEST_F(MainMenuTest, StoreLinksFallBackToTheStoresWebPagesAndFailuresAreLogged) {
    app().unhandledSchemes = {"market"};
    OpenMenu();
    Tap(Find("Rate"));
    Tap(Find("MoreGames"));
    EXPECT_EQ(app().links,
              (std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=com.quenvale.barber3d",
                  "https://play.google.com/store/search?q=pub:QuenvaleGames"}));
    // Falling back to the web page counts as success, so nothing is logged as a failure.
    EXPECT_FALSE(log.Contains("Link not opened"));
    // Now no opener accepts a link. The log names the web address, the last one tried, and does so
    // once.
    app().opens = false;
    Tap(Find("Rate"));
    EXPECT_EQ(log.Count("Link not opened: https://play.google.com/store/apps/details?id="
                        "com.quenvale.barber3d"),
              1);
}

TEST_F(MainMenuTest, PlayGoesToLevelSelectionThenAsksForAdverts) {
    OpenMenu();
    log.Clear();
    Tap(Find("Play"));
    EXPECT_EQ(activeScene(), Utility::LEVEL_SELECTION);
    // The whole log is compared, so the order matters and an extra line would fail. That is why it
    // is cleared after opening.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"PublisherSdk ShowInterstitial",
                                                     "PublisherSdk OpenRewardBox"}));
    // Unlike the other buttons tested here, Play makes no click.
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(MainMenuTest, ShopRemembersTheMenuAsTheWayBack) {
    OpenMenu();
    log.Clear();
    Tap(Find("Shop"));
    EXPECT_EQ(activeScene(), Utility::SHOP);
    EXPECT_EQ(world.settings().GetString(Utility::LAST_STATE, ""), Utility::MAIN_MENU);
    EXPECT_EQ(log.Count("PublisherSdk ShowInterstitial"), 1);
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(MainMenuTest, TitleArtAppearsASecondAfterItIsAskedFor) {
    OpenMenu();
    // Opening leaves the event system on. Switching it off first makes the last check show that
    // the routine turned it on again.
    Live(menu().eventSystem).SetActive(false);
    menu().StartRoutine(menu().EnableTitleArt());
    // The two runs bracket the second: still hidden at 0.9, visible by 1.1.
    driver.RunSeconds(0.9f);
    EXPECT_FALSE(Live(menu().titleArt).activeSelf());
    driver.RunSeconds(0.2f);
    EXPECT_TRUE(Live(menu().titleArt).activeSelf());
    EXPECT_TRUE(Live(menu().eventSystem).activeSelf());
}

}  // namespace
