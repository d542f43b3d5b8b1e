/*
 * Boots the game without a screen and follows the scene changes that come after it. The first
 * scene is loaded through the world, directly or by Boot(), and later changes go through Loader()
 * or a tap while the driver steps frame by frame. Two moments must be kept apart: the active
 * scene's name changes while the curtain is still closed, and RunUntilSettled returns only later,
 * when its alpha is back at 0. Checks on the fade therefore wait for the name, and checks on the
 * outcome wait for the scene to settle.
 */
#include <gtest/gtest.h>

#include "content/MenuScenesFixture.h"
#include "content/levels/LevelTable.h"
#include "core/Utility.h"
#include "host/AnimationController.h"
#include "host/AudioSource.h"
#include "levels/LevelController.h"
#include "menus/SceneManagement.h"
#include "menus/SoundController.h"
#include "publisher/BoxUiManager.h"
#include "publisher/FacebookAudienceNetwork.h"

namespace {

using BootScene = MenuScenesFixture;

TEST_F(BootScene, GoesOnToTheMainMenuByItselfAndKeepsItsObjects) {
    world.LoadSceneNow(content::kFirstScene);
    ASSERT_TRUE(RunUntilSettled("MainMenu", 3.0f));

    // The long-lived objects came with the first scene and outlived its unloading.
    ASSERT_TRUE(SceneManagement::instance);
    ASSERT_TRUE(SoundController::instance);
    ASSERT_TRUE(LevelController::instance);
    EXPECT_TRUE(BoxUiManager::instance);
    EXPECT_TRUE(FacebookAudienceNetwork::instance);
    // With the first scene gone, the instances found above cannot be alive merely because their
    // scene is still loaded.
    EXPECT_EQ(world.FindLoadedScene(content::kFirstScene), nullptr);
    EXPECT_EQ(log.Count("PublisherSdk HideVerificationLoading"), 1);

    SoundController& sound = Live(SoundController::instance.get());
    EXPECT_EQ(sound.SoundClip.size(), 9u);
    for (size_t i = 0; i < sound.SoundClip.size(); ++i)
        EXPECT_TRUE(sound.SoundClip[i]) << "tool clip " << i;
    EXPECT_GE(sound.backgroundAudioClip.size(), 3u);
    for (const auto* source : {&sound.audioSourceForSounds, &sound.backgroundaudio,
                               &sound.facePainAudio, &sound.buttonClick, &sound.timerSound})
        EXPECT_TRUE(*source);
    EXPECT_TRUE(Live(sound.buttonClick.get()).clip());
    EXPECT_TRUE(sound.winAudioClip && sound.LooseAudioClip && sound.coinAddClip &&
                sound.coinRemoveClp);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(UnexpectedLines().empty()) << UnexpectedLines().front();
}

TEST_F(BootScene, HoldsEveryAuthoredLevel) {
    Boot();
    const auto& levels = Live(LevelController::instance.get()).allLevelObjective;
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.size(), LevelTable::Load(world).size());
    for (size_t i = 0; i < levels.size(); ++i) {
        // Level numbers start at 1 and follow the order of the list: index 0 must hold level 1, so
        // a gap, a duplicate or a swap fails here.
        EXPECT_EQ(levels[i]->levelNumber, static_cast<int>(i) + 1);
        EXPECT_FALSE(levels[i]->allTask.empty()) << "level " << i + 1;
    }
}

// The loader waits for exact alpha values, and a load may be asked for while the game is
// paused, so the curtain must reach exactly 1 and 0 on the real clock.
TEST_F(BootScene, FadeEndsExactlyOnOpaqueAndClearWhileThePauseHolds) {
    Boot();
    host::Image& curtain = Live(Curtain());
    EXPECT_EQ(curtain.color.a, 0.0f);
    // With the game clock stopped, a fade that ran on it would never end and the loop below would
    // run out its 60 frames.
    world.time().SetTimeScale(0.0f);
    const double gameClock = world.time().time();

    Loader().LoadScene("Shop");
    bool sawOpaque = false;
    float previous = 0.0f;
    // Stops in the frame that makes Shop active, so the rising check covers the fade-out alone;
    // the fade-in lowers alpha and would break it.
    for (int frame = 0; frame < 60 && world.activeSceneName() != "Shop"; ++frame) {
        driver.Step();
        EXPECT_GE(curtain.color.a, previous) << "the fade-out never goes back";
        previous = curtain.color.a;
        sawOpaque = sawOpaque || curtain.color.a == 1.0f;
    }
    ASSERT_EQ(world.activeSceneName(), "Shop");
    EXPECT_TRUE(sawOpaque);
    EXPECT_EQ(curtain.color.a, 1.0f) << "the new scene opens behind a closed curtain";

    ASSERT_TRUE(RunUntilSettled("Shop", 1.0f));
    EXPECT_EQ(curtain.color.a, 0.0f);
    EXPECT_EQ(world.time().time(), gameClock) << "the game clock stood still throughout";
    // Each half takes about its authored 0.35 s of real time.
    EXPECT_EQ(Live(Loader().anim.get()).updateMode,
              host::AnimationController::UpdateMode::UnscaledTime);
}

// A backend that warms a new scene up behind the curtain keeps the curtain closed until it
// is done; the fade-in then runs as ever.
TEST_F(BootScene, TheCurtainLiftsOnceTheBackendHasWarmedTheNewSceneUp) {
    Boot();
    world.SetSlicedBuilds(true);
    int asked = 0;
    // Says no twice and yes the third time, so the warming spans several frames.
    world.SetSceneWarmer([&](const host::Scene&, int) { return ++asked >= 3; });
    Loader().LoadScene("Shop");
    ASSERT_TRUE(driver.RunUntil([&] { return world.activeSceneName() == "Shop"; }, 120));
    host::Image& curtain = Live(Curtain());
    int covered = 0;
    // The limit of 20 turns a warming that never ends into a failed count instead of a hang.
    while (world.sceneWarming() && covered < 20) {
        driver.Step();
        ++covered;
        EXPECT_EQ(curtain.color.a, 1.0f) << "frame " << covered;
    }
    // The frame of the new scene's first-frame hooks, then one a piece.
    EXPECT_EQ(covered, 4);
    EXPECT_EQ(asked, 3);
    driver.Step();
    EXPECT_LT(curtain.color.a, 1.0f) << "the fade-in starts in the next frame";
    ASSERT_TRUE(RunUntilSettled("Shop", 1.0f));
    EXPECT_EQ(curtain.color.a, 0.0f);
    // The warmer holds a reference to the local counter, while the world belongs to the fixture
    // and outlives this body.
    world.SetSceneWarmer({});
}

TEST_F(BootScene, ALoadDuringAFadeInTurnsTheCurtainBackWithoutAJump) {
    Boot();
    Loader().LoadScene("Shop");
    ASSERT_TRUE(driver.RunUntil([&] { return world.activeSceneName() == "Shop"; }, 60));
    driver.Step(8);  // part of the way through the fade-in
    host::Image& curtain = Live(Curtain());
    const float partway = curtain.color.a;
    // Both bounds matter: from a fully open or fully closed curtain the check for a jump would
    // prove nothing.
    ASSERT_GT(partway, 0.0f);
    ASSERT_LT(partway, 1.0f);
    Loader().LoadScene("MainMenu");
    driver.Step();
    // One frame may move the curtain a little, hence the margin: from 0.6 it may read 0.4, but a
    // fade restarted from clear would read near 0.
    EXPECT_GE(curtain.color.a, partway - 0.2f) << "the fade-out starts where the curtain was";
    ASSERT_TRUE(RunUntilSettled("MainMenu", 2.0f));
    EXPECT_EQ(curtain.color.a, 0.0f);
}

TEST_F(BootScene, ANewSceneTakesTapsWhileItFadesIn) {
    world.LoadSceneNow(content::kFirstScene);
    // Waits for the name only, since a settled scene would have its curtain open already.
    ASSERT_TRUE(driver.RunUntil([&] { return world.activeSceneName() == "MainMenu"; }, 120));
    ASSERT_GT(Live(Curtain()).color.a, 0.5f) << "the curtain is still mostly closed";
    Tap("PlayButton");
    EXPECT_TRUE(RunUntilSettled("LevelSelection"));
}

TEST_F(BootScene, ASecondTapDuringTheFadeOutStartsNoSecondChange) {
    Boot();
    int loads = 0;
    world.sceneLoaded.Add(this, [&](host::Scene&, host::LoadSceneMode) { ++loads; });
    // Both places are measured before the first tap, so the second tap needs no lookup once the
    // change has begun.
    const host::Vec2 play = CentreOf(Find("PlayButton"));
    const host::Vec2 shop = CentreOf(Find("ShopButton"));
    driver.Tap(play);
    driver.Step(2);
    driver.Tap(shop);
    driver.Step(2);
    ASSERT_TRUE(RunUntilSettled("LevelSelection"));
    // An extra second gives a wrongly queued second change time to show up in the count.
    driver.RunSeconds(1.0f);
    EXPECT_EQ(world.activeSceneName(), "LevelSelection");
    EXPECT_EQ(loads, 1);
    // The handler refers to the local count, so it must go before the test ends.
    world.sceneLoaded.Remove(this);
}

class BootWithoutClips : public MenuScenesFixture {
protected:
    BootWithoutClips() : MenuScenesFixture(false) {}
};

// Without registered clips the boot must still reach the menu, log each missing clip by its name
// and leave the music list empty, not filled with null entries.
TEST_F(BootWithoutClips, NamesEveryMissingClipAndStillStarts) {
    world.LoadSceneNow(content::kFirstScene);
    ASSERT_TRUE(RunUntilSettled("MainMenu", 3.0f));
    EXPECT_TRUE(log.Contains("Sound clip not registered: \"Sound/Razor\""));
    EXPECT_TRUE(log.Contains("Sound clip not registered: \"Sound/Music 1\""));
    EXPECT_TRUE(Live(SoundController::instance.get()).backgroundAudioClip.empty());
}

}  // namespace
