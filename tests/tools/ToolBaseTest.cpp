/*
 * Tests the behaviour tools share: being picked up, following the finger, gliding home after
 * release, and deciding when contacts count. The fixture supplies a barber scene that has skipped
 * its approach, and most tests press, move and release the razor and then read its position and
 * flags. A razor subclass records the contacts that get through to a tool's own rule. The last
 * test counts handlers on the manager's events to show that switching a tool on and off leaves no
 * extras behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "host/Button.h"
#include "host/ContactVolume.h"
#include "host/Event.h"
#include "host/SceneObject.h"
#include "support/BarberFixture.h"
#include "tools/Razor.h"
#include "tools/Trimmer.h"

namespace {

// Counts what reaches a tool's own contact rule.
class ProbeRazor : public Razor {
public:
    // Names in order of contact, so a test can check both which pieces arrived and in what
    // sequence.
    std::vector<std::string> seen;
    void OnCollisionDetection(host::ContactVolume& other) override {
        seen.push_back(other.object().name());
        // Passes the contact on, so the probe still behaves as a razor and the outcome can be
        // checked too.
        Razor::OnCollisionDetection(other);
    }
};

class ToolBaseTest : public ::testing::Test {
protected:
    BarberFixture f;
    void SetUp() override { f.SkipApproach(); }
};

TEST_F(ToolBaseTest, ReleaseGlidesHomeAtLerpSpeedAndSnapsWithZeroRotation) {
    const host::Vec3 far = host::Vec3(-0.1f, 0.1f, f.ToolPlaneZ());
    f.PressAndMove(*f.razor, {far});
    // The held tool must be turned, or the zero rotation expected after the snap would prove
    // nothing.
    EXPECT_NE(f.razor->object().localEulerAngles(), host::Vec3(0.0f));
    f.Release();
    host::SceneObject& razor = f.razor->object();
    EXPECT_EQ(razor.parent(), f.pivot);
    EXPECT_TRUE(f.razor->canLerp);
    EXPECT_FALSE(f.razor->IsSelected());

    const float start = glm::distance(razor.localPosition(), f.razor->defaultPos);
    const host::Vec3 angles = razor.localEulerAngles();
    f.driver.Step(2);
    // The glide covers a fixed distance per frame, speed times frame time, so two frames bring the
    // tool 2 * step closer whatever the distance.
    const float step = f.razor->lerpSpeed * f.driver.frameTime();
    EXPECT_NEAR(glm::distance(razor.localPosition(), f.razor->defaultPos), start - 2 * step, 1e-4f);
    EXPECT_EQ(razor.localEulerAngles(), angles) << "the release orientation is kept until the snap";

    ASSERT_TRUE(f.driver.RunUntil([&] { return !f.razor->canLerp; }, 600));
    // Exact equality is intended: the end of the glide sets the home position itself rather than
    // stopping close to it.
    EXPECT_EQ(razor.localPosition(), f.razor->defaultPos);
    EXPECT_EQ(razor.localEulerAngles(), host::Vec3(0.0f));
}

TEST_F(ToolBaseTest, ATouchOnAGlidingToolPicksItUpWhereItIs) {
    // A slow glide, so that the tool is still on its way after a few frames.
    f.razor->lerpSpeed = 1.0f;
    f.PressAndMove(*f.razor, {host::Vec3(-0.1f, 0.1f, f.ToolPlaneZ())});
    f.Release();
    f.driver.Step(3);
    ASSERT_TRUE(f.razor->canLerp);
    const host::Vec3 gliding = f.razor->object().position();

    // An empty path presses on the tool without moving, so any change of place would come from the
    // pick-up itself.
    f.PressAndMove(*f.razor, {});
    EXPECT_TRUE(f.razor->IsSelected());
    EXPECT_FALSE(f.razor->canLerp) << "the pick-up frame's drag ends the glide";
    EXPECT_LT(glm::distance(f.razor->object().position(), gliding), 0.01f);
    f.Release();
}

TEST_F(ToolBaseTest, AHeldToolFollowsTheFingerWithItsGrabOffset) {
    const host::Vec3 target = host::Vec3(0.1f, 0.05f, f.ToolPlaneZ());
    f.PressAndMove(*f.razor, {target});
    EXPECT_LT(glm::distance(f.razor->object().position(), target), 2e-3f);
    // While held the tool is detached from the pivot, to which the release attaches it again.
    EXPECT_EQ(f.razor->object().parent(), nullptr);
    f.Release();
}

TEST_F(ToolBaseTest, AStillFingerClosesTheGateUnlessEveryStrokeCounts) {
    f.PressAndMove(*f.razor, {host::Vec3(0.14f, 0.0f, f.ToolPlaneZ())});
    f.driver.Step();
    // The finger did not move in the last frame, so there is no downward movement and the gate
    // closes.
    EXPECT_EQ(f.razor->differ.y, 0.0f);
    EXPECT_FALSE(f.razor->canDetectCollision);
    // Turns the downward rule off; the gate then opens although the finger is still at rest.
    f.razor->canEraseFromUpSide = false;
    f.driver.Step();
    EXPECT_TRUE(f.razor->canDetectCollision);
    f.Release();
}

TEST_F(ToolBaseTest, WithoutTheDownwardRuleAnUpwardStrokeCuts) {
    f.razor->canEraseFromUpSide = false;
    f.Stroke(*f.razor, f.ColumnPath(2, false));
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(f.Piece(2, row).activeSelf());
}

TEST_F(ToolBaseTest, ContactsOfAToolThatIsNotHeldAreIgnored) {
    // A piece moved into the resting razor's blade.
    host::SceneObject& piece = f.Piece(3, 0);
    host::SceneObject& blade = *f.razor->object().FindDescendant("Blade");
    // Detached with its world position kept, then placed on the blade, so a real contact arises
    // without a press.
    piece.SetParent(nullptr, true);
    piece.SetPosition(blade.position());
    f.driver.Step(2);
    EXPECT_TRUE(piece.activeSelf());
    EXPECT_FALSE(f.done->interactable);
}

TEST_F(ToolBaseTest, ADividerReachesTheToolRuleButDoesNotEnableDone) {
    auto& probe = f.AddTool<ProbeRazor>("ProbeRazor");
    // Puts the probe in a free slot of the manager's list, so that it can be selected by index
    // like the built-in tools.
    f.manager->allTools[BarberFixture::kEmptySlot] = &probe.object();
    f.Select(BarberFixture::kEmptySlot);

    for (int row = 0; row < 3; ++row) f.Piece(0, row).SetTag(Tags::devider);
    f.Stroke(probe, f.ColumnPath(0, true));
    // Names run row by row over four columns, so column 0 holds "0", "4" and "8", met from top to
    // bottom.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"0", "4", "8"}));
    EXPECT_FALSE(f.done->interactable);
    // The razor's rule did receive the dividers, but it must not remove them as it does beard
    // pieces.
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(f.Piece(0, row).activeSelf());
}

}  // namespace

// Each tool's handlers belong to it: taking a tool out and putting it away any number of times
// leaves one set on the manager, and a destroyed tool is never called.
TEST_F(ToolBaseTest, AToolSubscribesOncePerEnableAndNeverOnceDestroyed) {
    struct Count {
        const char* name;
        // A reference to the manager's live event, so handlerCount gives the current number at
        // each check.
        const host::Event<>& event;
        size_t trimmerHandlers;  // the trimmer's: the base two, and its sound on tap and release
    };
    const Count counts[] = {{"OnTapTool", f.manager->OnTapTool, 1},
                            {"OnSelectTool", f.manager->OnSelectTool, 1},
                            {"OnDeselectTool", f.manager->OnDeselectTool, 2}};
    std::vector<size_t> before;
    // The baseline is taken with the trimmer put away, so the differences below are its handlers
    // alone.
    for (const Count& c : counts) before.push_back(c.event.handlerCount());
    host::SceneObject& trimmer = f.trimmer->object();
    for (int round = 0; round < 3; ++round) {
        trimmer.SetActive(true);
        trimmer.SetActive(false);
        // Ends the round switched on after two enables. If the first set had stayed,
        // OnDeselectTool would stand at the baseline plus 4 instead of plus 2.
        trimmer.SetActive(true);
        for (size_t i = 0; i < std::size(counts); ++i)
            EXPECT_EQ(counts[i].event.handlerCount(), before[i] + counts[i].trimmerHandlers)
                << counts[i].name << " round " << round;
        trimmer.SetActive(false);
    }
    // Destroyed while out: its handlers go with it.
    trimmer.SetActive(true);
    f.world.Destroy(trimmer);
    // Lets the destruction take effect before the handlers are counted.
    f.driver.Step();
    for (size_t i = 0; i < std::size(counts); ++i)
        EXPECT_EQ(counts[i].event.handlerCount(), before[i]) << counts[i].name;
}
