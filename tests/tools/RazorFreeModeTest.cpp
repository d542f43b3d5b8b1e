/*
 * Checks what a blade does to skin and foam beside the beard, inside and outside free mode. Each
 * test places a tagged mark, draws the razor or trimmer across it at a chosen speed and direction,
 * and then looks at whether the mark's renderer is on. Free mode is switched on by adding its
 * controller to the world, which has to happen before the stroke. A scratch starts hidden and is
 * shown by a cut, while foam starts shown and is hidden by a wipe.
 */
#include <gtest/gtest.h>

#include "core/Tags.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"
#include "presentation/EyeAnimation.h"
#include "presentation/FreeBarberModeController.h"
#include "support/BarberFixture.h"
#include "tools/Razor.h"
#include "tools/TrimmerFreeMode.h"

namespace {

// Beside the beard: a scratch mark and a foam blob, each a large target so that even a fast
// stroke spends a frame over it.
constexpr float kMarkX = 0.25f;
constexpr float kMarkRadius = 0.05f;
// Per-frame finger movement: a gentle stroke, and one well above the scratch speed.
constexpr float kGentle = 12.0f;
constexpr float kFast = 200.0f;

class RazorFreeModeTest : public ::testing::Test {
protected:
    BarberFixture f;
    host::SceneObject* mark = nullptr;
    EyeAnimation* eyes = nullptr;

    void SetUp() override {
        host::SceneObject& face = f.world.CreateObject("Face");
        eyes = &face.AddComponent<EyeAnimation>();
        // Connects the razor to the face that carries the eye animation, so a cut has something to
        // make wince.
        f.razor->face = &face;
        f.SkipApproach();
    }
    void FreeMode() { f.world.CreateObject("FreeMode").AddComponent<FreeBarberModeController>(); }
    // The tag doubles as the object's name. The object stays active either way; the flag sets only
    // its renderer. Every mark lands on the same spot, so one test switches off its first mark
    // before placing a second.
    host::SceneObject& Mark(const std::string& tag, bool shown) {
        host::SceneObject& object = f.world.CreateObject(tag);
        object.SetTag(tag);
        object.SetPosition(host::Vec3(kMarkX, 0.0f, 0.0f));
        object.AddComponent<host::MeshRenderer>().SetEnabled(shown);
        object.AddComponent<host::SphereVolume>(kMarkRadius);
        return object;
    }
    static bool Shown(const host::SceneObject& object) {
        const auto* renderer = object.GetComponent<host::MeshRenderer>();
        // An object without a renderer counts as not shown.
        return renderer && renderer->enabled();
    }
    // A stroke over the mark at the given finger speed, downward unless told otherwise.
    void StrokeOverMark(const Tools& tool, float pixelsPerFrame, bool downward = true) {
        const float z = f.ToolPlaneZ();
        // Starts and ends 0.2 from the mark's centre, four times its radius, so the whole mark is
        // crossed.
        const float from = downward ? 0.2f : -0.2f;
        // The huge step size brings the tool to the start point at once, so the measured speed
        // applies to the crossing alone.
        f.PressAndMove(tool, {host::Vec3(kMarkX, from, z)}, 1.0e6f);
        f.MoveHeld(tool, {host::Vec3(kMarkX, -from, z)}, pixelsPerFrame);
        f.Release();
        // Waits until the glide home is over, within a limit of 600 frames, so a following stroke
        // starts from a tool at rest.
        f.driver.RunUntil([&tool] { return !tool.canLerp; }, 600);
    }
};

TEST_F(RazorFreeModeTest, AFastStrokeOverTheSkinCutsItAndTheCustomerWincesOnce) {
    FreeMode();
    host::SceneObject& scratch = Mark(Tags::Scratch, false);
    StrokeOverMark(*f.razor, kGentle);
    EXPECT_FALSE(Shown(scratch)) << "a gentle stroke does not cut the skin";
    EXPECT_FALSE(eyes->facepain);

    StrokeOverMark(*f.razor, kFast);
    EXPECT_TRUE(Shown(scratch));
    EXPECT_TRUE(eyes->facepain) << "the wince runs";
}

TEST_F(RazorFreeModeTest, OutsideFreeModeTheRazorLeavesSkinAndFoamAlone) {
    host::SceneObject& scratch = Mark(Tags::Scratch, false);
    StrokeOverMark(*f.razor, kFast);
    EXPECT_FALSE(Shown(scratch));
    EXPECT_FALSE(eyes->facepain);
    // Takes the scratch out of the way, since the foam is placed at the same position.
    scratch.SetActive(false);

    host::SceneObject& foam = Mark(Tags::Foam, true);
    StrokeOverMark(*f.razor, kGentle);
    EXPECT_TRUE(Shown(foam));
}

TEST_F(RazorFreeModeTest, InFreeModeTheRazorWipesFoamOnDownwardStrokesOnly) {
    FreeMode();
    host::SceneObject& foam = Mark(Tags::Foam, true);
    // The upward stroke goes first: it must leave the foam in place, so the same blob can then
    // show that a downward one wipes it.
    StrokeOverMark(*f.razor, kGentle, false);
    EXPECT_TRUE(Shown(foam));
    StrokeOverMark(*f.razor, kGentle);
    EXPECT_FALSE(Shown(foam));
}

TEST_F(RazorFreeModeTest, TheFreeModeTrimmerWipesFoamOnAnyStroke) {
    FreeMode();
    host::SceneObject& foam = Mark(Tags::Foam, true);
    f.Select(BarberFixture::kFreeTrimmer);
    // Upward, the direction that left the foam in place under the razor.
    StrokeOverMark(*f.freeTrimmer, kGentle, false);
    EXPECT_FALSE(Shown(foam));
}

}  // namespace
