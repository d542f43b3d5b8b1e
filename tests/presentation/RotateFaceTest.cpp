/*
 * Checks how a held finger turns the face: first the angle clamp alone, then whole frames driven
 * through a barber scene, and last the effect of the turn on the tutorial. The turn depends on
 * where the finger is relative to where it went down, and it goes on for as long as the finger is
 * held there. Expected angles are therefore speed times held time, read back as Euler angles from
 * 0 up to 360, so a small negative turn shows as a value just below 360.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "host/SceneObject.h"
#include "presentation/RotateFace.h"
#include "presentation/TutorialController.h"
#include "support/BarberFixture.h"

namespace {

TEST(RotateFaceAngleClamp, FoldsIntoTheSignedRangeAndBack) {
    struct Case {
        float angle, min, max, expected;
    };
    // Angles above 180 are taken as negative, clamped, then brought back: 200 becomes -160, is
    // held at -25 and returns as 335. Exactly 180 is not folded, so it clamps to 25 and not to
    // 335.
    const std::vector<Case> cases = {
        {200.0f, -25.0f, 25.0f, 335.0f}, {180.0f, -25.0f, 25.0f, 25.0f},
        {10.0f, -25.0f, 25.0f, 10.0f},   {340.0f, -25.0f, 25.0f, 340.0f},
        {30.0f, -25.0f, 25.0f, 25.0f},   {0.0f, -25.0f, 25.0f, 0.0f},
        {100.0f, -90.0f, 90.0f, 90.0f},  {260.0f, -90.0f, 90.0f, 270.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(RotateFace::AngleClamp(c.angle, c.min, c.max), c.expected)
            << c.angle << " in " << c.min << ".." << c.max;
    }
}

// A finger on empty space after the approach: the game manager hands it to the face.
class RotateFaceTest : public ::testing::Test {
protected:
    RotateFaceTest() {
        fixture.SkipApproach();
        face = fixture.pivot->GetComponent<RotateFace>();
        start = fixture.EmptyPoint();
    }

    // Holds the finger `offset` pixels from where it went down for `frames` frames.
    void Hold(host::Vec2 offset, int frames) {
        // The press gets a frame of its own at the start point, which turns nothing, so exactly
        // the given number of frames counts towards the angle. The finger stays down until Lift.
        fixture.driver.PointerDown(start);
        fixture.driver.Step();
        fixture.driver.PointerMove(start + offset);
        fixture.driver.Step(frames);
    }
    void Lift() {
        fixture.driver.PointerUp(start);
        fixture.driver.Step();
    }
    host::Vec3 Angles() const { return fixture.pivot->localEulerAngles(); }

    BarberFixture fixture;
    RotateFace* face = nullptr;
    host::Vec2 start{0.0f};
};

TEST_F(RotateFaceTest, AFingerHeldStillAtItsStartTurnsNothing) {
    ASSERT_NE(face, nullptr);
    Hold(host::Vec2(0.0f), 60);
    EXPECT_EQ(fixture.pivot->localRotation(), host::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(RotateFaceTest, AFingerHeldOnePixelAsideKeepsYawingAtTheSpeed) {
    struct Case {
        const char* name;
        float dx;
        float expectedYaw;  // after 120 frames of 1/60 s at 3 degrees a second
    };
    for (const Case& c : {Case{"right", 1.0f, 6.0f}, Case{"left", -1.0f, 354.0f}}) {
        SCOPED_TRACE(c.name);
        // Without this reset the left case would start from the 6 degrees of the right one and end
        // at 0, not 354.
        fixture.pivot->SetLocalEulerAngles(host::Vec3(0.0f));
        const int frames = 120;
        Hold(host::Vec2(c.dx, 0.0f), frames);
        EXPECT_NEAR(Angles().y, c.expectedYaw, 1e-3f);
        EXPECT_NEAR(Angles().x, 0.0f, 1e-3f);
        EXPECT_NEAR(Angles().z, 0.0f, 1e-3f);
        Lift();
        // Lifted: nothing more.
        const host::Vec3 lifted = Angles();
        fixture.driver.Step(30);
        EXPECT_EQ(Angles(), lifted);
    }
}

TEST_F(RotateFaceTest, ADiagonalDragIsVerticalAndNeedsPitchSwitchedOn) {
    // Equal offsets on both axes count as vertical, and with pitch off by default the face must
    // not fall back to yaw.
    Hold(host::Vec2(40.0f, 40.0f), 30);
    EXPECT_EQ(fixture.pivot->localRotation(), host::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    Lift();

    face->canRotateXAngle = true;
    Hold(host::Vec2(40.0f, 40.0f), 60);
    EXPECT_NEAR(Angles().x, 3.0f, 1e-3f);  // finger above the start: pitch up
    EXPECT_NEAR(Angles().y, 0.0f, 1e-3f);
    Lift();

    // Two seconds down at 3 degrees a second take the pitch from 3 to -3, which reads as 357.
    Hold(host::Vec2(-40.0f, -40.0f), 120);
    EXPECT_NEAR(Angles().x, 357.0f, 1e-3f);
}

TEST_F(RotateFaceTest, PitchStaysWithinTwentyFiveDegreesEitherWay) {
    face->canRotateXAngle = true;
    face->speed = 30.0f;
    // Three seconds at 30 degrees a second would reach 90, so the limit is what stops the pitch at
    // 25.
    Hold(host::Vec2(0.0f, 50.0f), 180);
    EXPECT_NEAR(Angles().x, 25.0f, 1e-3f);
    Lift();
    Hold(host::Vec2(0.0f, -50.0f), 360);
    EXPECT_NEAR(Angles().x, 335.0f, 1e-3f);
}

TEST_F(RotateFaceTest, YawIsHeldWithinNinetyDegreesOnlyWhereTheSceneAsks) {
    face->speed = 60.0f;
    Hold(host::Vec2(5.0f, 0.0f), 240);  // four seconds: 240 degrees
    EXPECT_NEAR(Angles().y, 240.0f, 1e-2f);
    Lift();

    fixture.pivot->SetLocalEulerAngles(host::Vec3(0.0f));
    face->canClampYAngle = true;
    Hold(host::Vec2(5.0f, 0.0f), 240);
    EXPECT_NEAR(Angles().y, 90.0f, 1e-3f);
    Lift();
    // Eight seconds the other way would pass a full circle; the yaw stops at -90, read as 270.
    Hold(host::Vec2(-5.0f, 0.0f), 480);
    EXPECT_NEAR(Angles().y, 270.0f, 1e-3f);
}

// Adds a tutorial to the same scene. The base constructor has already found the face, so its speed
// can be set here.
class RotateFaceTutorialTest : public RotateFaceTest {
protected:
    RotateFaceTutorialTest() {
        host::SceneObject& panel = fixture.world.CreateObject("Tutorial");
        tutorial = &panel.AddComponent<TutorialController>();
        // Past its own first frame, then waiting for the face to be turned.
        fixture.driver.Step();
        tutorial->tutorialstep = 2;
        face->speed = 60.0f;  // one degree a frame
    }
    TutorialController* tutorial = nullptr;
};

TEST_F(RotateFaceTutorialTest, TurningLeftAdvancesAtOnceSinceTheYawWraps) {
    // One frame to the left gives -1 degree, read as 359, which already passes the threshold of
    // 60.
    Hold(host::Vec2(-3.0f, 0.0f), 1);
    EXPECT_NE(tutorial->tutorialstep, 2);
}

TEST_F(RotateFaceTutorialTest, TurningRightAdvancesOnTheFrameTheYawReadsSixty) {
    fixture.driver.PointerDown(start);
    fixture.driver.Step();
    fixture.driver.PointerMove(start + host::Vec2(3.0f, 0.0f));
    int frames = 0;
    // The cap of 200 frames ends the loop if the tutorial never advances; the assertion after it
    // then reports that.
    while (tutorial->tutorialstep == 2 && frames < 200) {
        fixture.driver.Step();
        ++frames;
    }
    ASSERT_NE(tutorial->tutorialstep, 2);
    EXPECT_GE(static_cast<int>(Angles().y), 60);
    // At one degree a frame, the upper bound leaves room for rounding to cost about one extra
    // frame.
    EXPECT_LT(Angles().y, 61.5f);
}

TEST_F(RotateFaceTutorialTest, AtAnyOtherStepTurningLeavesTheTutorialAlone) {
    tutorial->tutorialstep = 3;
    Hold(host::Vec2(-3.0f, 0.0f), 90);
    EXPECT_EQ(tutorial->tutorialstep, 3);
}

}  // namespace
