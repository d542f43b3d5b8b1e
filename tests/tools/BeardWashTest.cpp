/*
 * Plays whole care steps of a beard wash with a simulated finger and checks the controller's step
 * index, spot counter, buttons, drops, sound and final report. A step runs from a tap on its
 * button, through strokes that touch spots, to the release, where the controller decides whether
 * to move on. The tests share one fixture that has already skipped the approach and counts
 * completion reports in a member. Time passes by driving the world, so the delays are exact game
 * seconds rather than real waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "host/AnimationController.h"
#include "host/AudioSource.h"
#include "host/ContactVolume.h"
#include "host/ParticleEffect.h"
#include "host/SceneObject.h"
#include "menus/SoundController.h"
#include "support/Must.h"
#include "support/WashFixture.h"
#include "tools/AfterShave_Lotion.h"
#include "tools/Perfume.h"
#include "tools/Shower.h"
#include "tools/SprayTool.h"
#include "tools/ToolController.h"
#include "tools/Towel.h"

namespace {

class BeardWashTest : public ::testing::Test {
protected:
    // The handler is added in the body, when both the scene and the report counter exist. It is
    // added before any step is played, so a report that came too early or twice would show in the
    // count.
    explicit BeardWashTest(WashFixtureOptions options = {}) : f(std::move(options)) {
        f.wash->OnCompleteBeardWash.Add(this, [this] { ++reports; });
        f.barber.SkipApproach();
    }

    // Brings out the step's tool with its button and covers `count` spots in one stroke.
    void PlayStep(int step, int count = WashFixture::kSpots) {
        f.TapButton(step);
        f.CoverSpots(f.StepTool(step), count);
    }
    // Slots of the tool list can be empty, so a null one is skipped rather than read.
    bool AnyToolOut() const {
        for (const auto& slot : f.barber.manager->allTools) {
            const host::SceneObject* tool = slot.get();
            if (tool && tool->activeSelf()) return true;
        }
        return false;
    }
    host::AudioSource& toolSound() const { return Must(f.sound.sound->audioSourceForSounds); }

    WashFixture f;
    int reports = 0;
};

TEST_F(BeardWashTest, AFullWashRunsItsFourStepsAndReportsFiveSecondsAfterTheLast) {
    ASSERT_EQ(f.ShownButton(), WashFixture::kShowerStep);
    const int lastStep = WashFixture::kPerfumeStep;
    for (int step = 0; step <= lastStep; ++step) {
        SCOPED_TRACE(step);
        PlayStep(step);
        // The index runs one past the last step: after the perfume, step 3, it is 4 and no button
        // is left, which ShownButton gives as -1.
        EXPECT_EQ(f.wash->ActiveToolIndex(), step + 1);
        EXPECT_FALSE(AnyToolOut()) << "each finished step puts every tool away";
        EXPECT_EQ(f.ShownButton(), step < lastStep ? step + 1 : -1);
        EXPECT_EQ(f.wash->counter, 0);
        if (step == WashFixture::kShowerStep) {
            // The drops start hidden, so all 20 showing means that the shower wetted each spot.
            // The towel step then has to bring the number back to 0.
            EXPECT_EQ(f.VisibleSpots(), WashFixture::kSpots);
        }
        if (step == WashFixture::kTowelStep) {
            EXPECT_EQ(f.VisibleSpots(), 0);
        }
    }
    EXPECT_TRUE(f.taskAnimator->GetBool("TaskComplete"));
    // The spray and its sound stop even though the last release put the perfume away.
    EXPECT_FALSE(Must(f.perfume->effect).isPlaying());
    EXPECT_FALSE(toolSound().isPlaying());

    // The checks close in on the five-second delay from both sides: nothing at 4.9 seconds, one
    // report by 5.1. The further 6 seconds would expose a timer that repeats.
    f.barber.driver.RunSeconds(4.9f);
    EXPECT_EQ(reports, 0);
    f.barber.driver.RunSeconds(0.2f);
    EXPECT_EQ(reports, 1);
    f.barber.driver.RunSeconds(6.0f);
    EXPECT_EQ(reports, 1);
}

TEST_F(BeardWashTest, FifteenOfTwentySpotsKeepTheStepAndSixteenMoveOn) {
    // Spots are taken column by column with four to a column, so 15 means three full columns and
    // the first three spots of column 3. The last spot of that column is the one the later stroke
    // adds, giving 16 of 20, which is enough to move on.
    PlayStep(WashFixture::kShowerStep, 15);
    EXPECT_EQ(f.wash->counter, 15);
    EXPECT_EQ(f.wash->ActiveToolIndex(), 0);
    EXPECT_EQ(f.ShownButton(), WashFixture::kShowerStep);
    EXPECT_TRUE(f.shower->object().activeSelf());

    // A second stroke over the whole fourth column adds only its one untouched spot.
    f.StrokeColumn(*f.shower, 3);
    EXPECT_EQ(f.wash->ActiveToolIndex(), 1);
    EXPECT_EQ(f.ShownButton(), WashFixture::kTowelStep);
}

TEST_F(BeardWashTest, TheStepMovesOnlyAtARelease) {
    f.TapButton(WashFixture::kShowerStep);
    f.PressDownSpots(*f.shower, WashFixture::kSpots);
    // All 20 spots are counted while the finger is down, well past the 16 that suffice, and still
    // the step stays. Reaching the number is not enough; the release triggers the check.
    EXPECT_EQ(f.wash->counter, WashFixture::kSpots);
    EXPECT_EQ(f.wash->ActiveToolIndex(), 0) << "still holding the shower";
    f.barber.Release();
    EXPECT_EQ(f.wash->ActiveToolIndex(), 1);
}

TEST_F(BeardWashTest, ASpotCountsOncePerStepAndAgainInTheNext) {
    f.TapButton(WashFixture::kShowerStep);
    f.StrokeColumn(*f.shower, 0);
    f.StrokeColumn(*f.shower, 0);
    // A counted spot has its contact volume switched off, so the second pass over the same four
    // spots cannot add to the counter.
    EXPECT_EQ(f.wash->counter, 4);
    for (int row = 0; row < WashFixture::kRows; ++row) {
        EXPECT_FALSE(Must(f.Spot(0, row).GetComponent<host::ContactVolume>()).enabled());
    }
    // Four spots are already counted, so this stroke adds the other 16. Ending the step must
    // switch the volumes back on, or the next tool would find nothing to touch.
    f.CoverSpots(*f.shower, WashFixture::kSpots);
    ASSERT_EQ(f.wash->ActiveToolIndex(), 1);
    for (const host::SceneObject* spot : f.spots) {
        EXPECT_TRUE(Must(spot->GetComponent<host::ContactVolume>()).enabled());
    }

    f.TapButton(WashFixture::kTowelStep);
    f.StrokeColumn(*f.towel, 0);
    EXPECT_EQ(f.wash->counter, 4);
}

TEST_F(BeardWashTest, AfterTheTowelEveryDropIsHiddenEvenTheOnesItMissed) {
    PlayStep(WashFixture::kShowerStep);
    f.TapButton(WashFixture::kTowelStep);
    // Four dried spots are too few to end the step, so the release leaves 16 drops showing and the
    // towel still in use.
    f.PressDownColumn(*f.towel, 0);
    f.barber.Release();
    EXPECT_EQ(f.VisibleSpots(), WashFixture::kSpots - 4) << "the towel dries what it touches";

    // 17 spots are the first four columns and one spot of the fifth. Column 0 was counted before,
    // so 13 are new and the total is 17, enough to finish. The three spots the towel never reached
    // are hidden by the end of the step, not by contact.
    const int dried = 17;
    f.CoverSpots(*f.towel, dried);
    ASSERT_EQ(f.wash->ActiveToolIndex(), 2);
    EXPECT_EQ(f.VisibleSpots(), 0);
}

TEST_F(BeardWashTest, TheTowelSoundsOncePerNewlyDriedSpot) {
    PlayStep(WashFixture::kShowerStep);
    f.TapButton(WashFixture::kTowelStep);
    // The play count is compared with its value before the stroke, as the shower step may have
    // used the same audio source. Four spots give four plays, and the second pass gives none
    // because they are already dry.
    const unsigned before = toolSound().playCount();
    f.StrokeColumn(*f.towel, 1);
    EXPECT_EQ(toolSound().playCount(), before + 4);
    f.StrokeColumn(*f.towel, 1);
    EXPECT_EQ(toolSound().playCount(), before + 4);
}

TEST_F(BeardWashTest, UpwardStrokesNeitherWetNorCount) {
    f.TapButton(WashFixture::kShowerStep);
    // All five columns are stroked, so if upward movement counted, there would be enough contacts
    // to end the step.
    for (int column = 0; column < WashFixture::kColumns; ++column) {
        f.barber.Stroke(*f.shower, f.barber.ColumnPath(column, false));
    }
    EXPECT_EQ(f.wash->counter, 0);
    EXPECT_EQ(f.VisibleSpots(), 0);
    EXPECT_EQ(f.wash->ActiveToolIndex(), 0);
}

TEST_F(BeardWashTest, TheSprayRunsFromPickUpToReleaseAndAShortReleaseLeavesTheStepOpen) {
    struct Case {
        int step;
        std::string clip;  // the tool's loop in the sound controller's list
    };
    const std::vector<Case> sprays = {
        {WashFixture::kShowerStep, "Tool8"},
        {WashFixture::kLotionStep, "Tool7"},
        {WashFixture::kPerfumeStep, "Tool5"},
    };
    for (const Case& c : sprays) {
        SCOPED_TRACE(c.clip);
        // Setting the index directly jumps to the step under test, so a spray can be checked
        // without playing the steps before it.
        f.wash->ActiveToolIndex(c.step);
        f.TapButton(c.step);
        // The cast is unchecked, so the table may list only steps whose tool is a SprayTool. The
        // towel step is left out for that reason.
        auto& tool = static_cast<SprayTool&>(f.StepTool(c.step));
        f.PressDownColumn(tool, 0);
        host::ParticleEffect& spray = Must(tool.effect, "spray");
        EXPECT_TRUE(spray.isPlaying());
        EXPECT_TRUE(toolSound().isPlaying());
        EXPECT_EQ(SoundRig::ClipOn(toolSound()), c.clip);
        EXPECT_TRUE(toolSound().loop);
        f.barber.Release();
        EXPECT_FALSE(spray.isPlaying());
        EXPECT_FALSE(toolSound().isPlaying());
        // One column is four spots of 20, too few to finish, so the release stops spray and sound
        // but keeps both the step and the tool.
        EXPECT_EQ(f.wash->ActiveToolIndex(), c.step);
        EXPECT_TRUE(tool.object().activeSelf());
    }
}

class BeardWashOneStepTest : public BeardWashTest {
protected:
    // Lotion, towel and perfume left out: the wash is the shower alone.
    BeardWashOneStepTest() : BeardWashTest(WashFixtureOptions{3, {1, 2, 3}, true, {}}) {}
};

TEST_F(BeardWashOneStepTest, TheReportWaitsOnGameTimeAndStandsStillWhilePaused) {
    // The washtool list names the steps to leave out, here 1, 2 and 3, so one button remains and
    // the index reaches its end value of 1 after the shower.
    ASSERT_EQ(f.wash->uiTools.size(), 1u);
    PlayStep(WashFixture::kShowerStep);
    ASSERT_EQ(f.wash->ActiveToolIndex(), 1);
    // With the time scale at 0, ten driven seconds add nothing to the delay. A wait on unscaled
    // time would have reported here; instead the full five seconds still have to pass afterwards.
    f.barber.world.time().SetTimeScale(0.0f);
    f.barber.driver.RunSeconds(10.0f);
    EXPECT_EQ(reports, 0);
    f.barber.world.time().SetTimeScale(1.0f);
    f.barber.driver.RunSeconds(4.9f);
    EXPECT_EQ(reports, 0);
    f.barber.driver.RunSeconds(0.2f);
    EXPECT_EQ(reports, 1);
}

}  // namespace
