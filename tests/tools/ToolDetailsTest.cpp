/*
 * Drives a row of four tool buttons in a washing scene and checks how they respond to ownership,
 * selection, purchase and a running tutorial. Input goes in either as a stored ownership flag
 * followed by BuyTool, or as a tap on a button. Results are read back from the lock badges,
 * isUnlocked, the buttons' interactable flags, the manager and the click sound's play count. Each
 * test gets its own fixture, so flags and a stopped clock set by one are not carried in its
 * members to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/Template.h"
#include "menus/SoundController.h"
#include "presentation/TutorialController.h"
#include "support/Must.h"
#include "support/WashFixture.h"
#include "tools/Razor.h"
#include "tools/Shower.h"
#include "tools/ToolDetails.h"
#include "tools/Towel.h"

namespace {

class ToolDetailsTest : public ::testing::Test {
protected:
    ToolDetailsTest() : f(Options()) {
        f.barber.SkipApproach();
        // The whole bar on show, as a cutting scene's would be.
        for (host::SceneObject* button : f.buttons) button->SetActive(true);
    }
    // Static because it runs while f is still being initialised, when no member can be read yet.
    static WashFixtureOptions Options() {
        WashFixtureOptions options;
        // Leaves the towel and perfume locked; with every tool owned, the badge, purchase and
        // pop-up cases could not be reached.
        options.ownEveryTool = false;
        return options;
    }
    // Needs a live badge, so the test that destroys one checks isUnlocked instead.
    bool BadgeShown(int step) const {
        return Must(f.details[static_cast<size_t>(step)]->lockObj, "badge").activeSelf();
    }
    host::Button& ButtonOf(int step) const {
        return Must(f.buttons[static_cast<size_t>(step)]->GetComponent<host::Button>(), "button");
    }
    // A running total, so tests compare it with an earlier reading rather than with a fixed
    // number.
    unsigned Clicks() const { return Must(f.sound.sound->buttonClick).playCount(); }

    WashFixture f;
};

TEST_F(ToolDetailsTest, ALockBadgeShowsWhileTheToolIsNotOwned) {
    // The shower and the lotion are free tools; the towel and the perfume are for sale.
    EXPECT_FALSE(BadgeShown(WashFixture::kShowerStep));
    EXPECT_TRUE(BadgeShown(WashFixture::kTowelStep));
    EXPECT_FALSE(BadgeShown(WashFixture::kLotionStep));
    EXPECT_TRUE(BadgeShown(WashFixture::kPerfumeStep));
    EXPECT_TRUE(f.details[WashFixture::kShowerStep]->isUnlocked);
    EXPECT_FALSE(f.details[WashFixture::kTowelStep]->isUnlocked);
}

TEST_F(ToolDetailsTest, OnlyAPurchaseOfThisButtonsToolUnlocksIt) {
    // Owned in the store, but the purchase announced is another tool's.
    f.barber.world.settings().SetInt("TOWEL", 1);
    // Both flags are stored before anything is announced. The towel staying locked after the
    // perfume purchase shows that its button acts on the announced name, not on the stored flag
    // alone.
    f.barber.world.settings().SetInt("PERFUME", 1);
    f.barber.manager->BuyTool("PERFUME");
    EXPECT_TRUE(BadgeShown(WashFixture::kTowelStep));
    EXPECT_FALSE(f.details[WashFixture::kTowelStep]->isUnlocked);
    EXPECT_FALSE(BadgeShown(WashFixture::kPerfumeStep));

    f.barber.manager->BuyTool("TOWEL");
    EXPECT_FALSE(BadgeShown(WashFixture::kTowelStep));
    EXPECT_TRUE(f.details[WashFixture::kTowelStep]->isUnlocked);
}

TEST_F(ToolDetailsTest, ClickingAnOwnedToolSelectsItAndFreesTheOtherButtons) {
    // Every button starts as taken, so the ones found free later must have been freed by the
    // click. The shower is switched back on because a taken button ignores taps.
    for (int step = 0; step < 4; ++step) ButtonOf(step).interactable = false;
    ButtonOf(WashFixture::kShowerStep).interactable = true;
    const unsigned clicks = Clicks();

    f.TapButton(WashFixture::kShowerStep);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(f.barber.manager->currentActivatedTools, static_cast<int>(Utility::Tool::SHOWER));
    EXPECT_TRUE(f.shower->object().activeSelf());
    EXPECT_FALSE(f.barber.razor->object().activeSelf());
    EXPECT_FALSE(ButtonOf(WashFixture::kShowerStep).interactable);
    for (int step :
         {WashFixture::kTowelStep, WashFixture::kLotionStep, WashFixture::kPerfumeStep}) {
        EXPECT_TRUE(ButtonOf(step).interactable) << step;
    }

    // The taken button swallows a second press.
    f.TapButton(WashFixture::kShowerStep);
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(ToolDetailsTest, ClickingALockedToolOpensItsPurchasePopUpAndPauses) {
    GameManager& manager = *f.barber.manager;
    manager.allPopUp.assign(18, nullptr);
    // The list is indexed by Tool value, so it has to be longer than TOWEL's value; the other
    // slots stay null.
    manager.allPopUp[static_cast<size_t>(Utility::Tool::TOWEL)] = host::Template::Make(
        "TowelPopUp", [](host::SceneObject& root) { root.AddComponent<host::RectTransform>(); });

    f.TapButton(WashFixture::kTowelStep);
    EXPECT_TRUE(f.barber.popUpParent->activeSelf());
    ASSERT_EQ(f.barber.popUpParent->childCount(), 1u);
    EXPECT_EQ(f.barber.popUpParent->child(0).name(), "TowelPopUp");
    EXPECT_EQ(f.barber.world.time().timeScale(), 0.0f);
    EXPECT_FALSE(f.towel->object().activeSelf());
    // A refused selection leaves the button free, so the player can press it again.
    EXPECT_TRUE(ButtonOf(WashFixture::kTowelStep).interactable);
}

TEST_F(ToolDetailsTest, EveryClickAdvancesAGuidedTutorial) {
    host::SceneObject& panel = f.barber.world.CreateObject("Tutorial");
    auto& tutorial = panel.AddComponent<TutorialController>();
    // Runs a frame before the step is set by hand, so any start-up work on the new component is
    // already done. The tap then moves it from 2 to 3.
    f.barber.driver.Step();
    tutorial.tutorialstep = 2;
    f.TapButton(WashFixture::kShowerStep);
    EXPECT_EQ(tutorial.tutorialstep, 3);
}

TEST_F(ToolDetailsTest, AButtonWithoutABadgeStillTracksOwnership) {
    ToolDetails& towel = *f.details[WashFixture::kTowelStep];
    f.barber.world.Destroy(Must(towel.lockObj));
    f.barber.driver.Step();
    // Stops here if the badge handle still holds, since the purchase below would then not exercise
    // the case without a badge.
    ASSERT_FALSE(towel.lockObj);
    f.barber.world.settings().SetInt("TOWEL", 1);
    f.barber.manager->BuyTool("TOWEL");
    EXPECT_TRUE(towel.isUnlocked);
}

}  // namespace
