/*
 * Follows a camera move from a track to the main camera. A dolly path turns a position counted in
 * waypoints into a point, a roll and a direction; a virtual camera riding it takes its placement
 * from there, and the brain copies the live virtual camera onto the main camera's object. Path
 * tests query the path directly, while rig tests change a setting, step a frame and then compare
 * placements. The fixture supplies one four-waypoint track and a main camera with a brain, and
 * each test adds the virtual cameras it needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/Camera.h"
#include "host/CameraBrain.h"
#include "host/DollyPath.h"
#include "host/SceneObject.h"
#include "host/VirtualCamera.h"
#include "host/VirtualCameras.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

using namespace host;

namespace {

// Checks the axes separately without stopping, so a failure shows each wrong component along with
// the name of its case.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance,
                const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Runs a function in the every-frame phase.
class EveryFrame : public Component {
public:
    std::function<void()> fn;

protected:
    void OnFrame() override {
        // Calling an empty std::function throws, so the hook stays idle until a function has been
        // set.
        if (fn) fn();
    }
};

class CameraRigTest : public ::testing::Test {
protected:
    // The members below are initialised from the world in declaration order, so it has to stay
    // first.
    World world;
    headless::HeadlessDriver driver{world};
    SceneObject& track = world.CreateObject("track");
    DollyPath& path = track.AddComponent<DollyPath>();
    SceneObject& mainObject = world.CreateObject("Main Camera");
    CameraBrain* brain = nullptr;

    void SetUp() override {
        // Each entry is a position and a roll in degrees. The legs run 10 along +z, 10 along +x
        // and 5 straight up, with the roll growing from 0 to 90 on the middle leg.
        path.waypoints = {{{0, 0, 0}, 0}, {{0, 0, 10}, 0}, {{10, 0, 10}, 90}, {{10, 5, 10}, 90}};
        mainObject.SetTag("MainCamera");
        mainObject.AddComponent<Camera>();
        brain = &mainObject.AddComponent<CameraBrain>();
    }
    // Gtest's fatal assertions need a function returning void, so a missing dolly is reported by
    // an exception, which fails the test instead of dereferencing null.
    static TrackedDolly& Dolly(VirtualCamera& v) {
        TrackedDolly* d = v.trackedDolly();
        if (!d) throw std::logic_error("virtual camera without a dolly");
        return *d;
    }
    // Every virtual camera rides the same track on its own object, so tests tell them apart by
    // priority and path position.
    VirtualCamera& MakeVirtualCamera(const std::string& name, int priority) {
        SceneObject& o = world.CreateObject(name);
        VirtualCamera& v = o.AddComponent<VirtualCamera>();
        v.priority = priority;
        v.SetTrackedDolly(&path);
        return v;
    }
};

}  // namespace

TEST_F(CameraRigTest, LinearPathPositionsCountWaypointsAndAreClamped) {
    track.SetPosition({100, 0, 0});
    struct Case {
        float position;
        Vec3 local;
    };
    // The whole part picks the leg and the fraction is the share of it covered: 2.25 is a quarter
    // of the climb from y 0 to 5, so y is 1.25. Positions -1 and 4.5 fall off the ends and give
    // the first and last waypoint.
    const std::vector<Case> cases = {
        {-1.0f, {0, 0, 0}},       {0.0f, {0, 0, 0}},   {0.5f, {0, 0, 5}},   {1.0f, {0, 0, 10}},
        {2.25f, {10, 1.25f, 10}}, {3.0f, {10, 5, 10}}, {4.5f, {10, 5, 10}},
    };
    for (const auto& c : cases)
        ExpectNear(path.EvaluatePosition(c.position), c.local + Vec3(100, 0, 0), 1e-5f,
                   "position " + std::to_string(c.position));
    EXPECT_FLOAT_EQ(path.maxPosition(), 3.0f);
    // Halfway along the middle leg the roll is halfway between 0 and 90.
    EXPECT_FLOAT_EQ(path.EvaluateRoll(1.5f), 45.0f);
    // The track turns with its object.
    track.SetEulerAngles({0, 90, 0});
    // A yaw of 90 degrees turns local +z into world +x, so waypoint 1 at local (0, 0, 10) lands 10
    // to the right of the object at x = 100.
    ExpectNear(path.EvaluatePosition(1.0f), {110, 0, 0}, 1e-4f, "turned track");
    ExpectNear(path.EvaluateTangent(0.5f), {1, 0, 0}, 1e-5f, "turned tangent");
}

TEST_F(CameraRigTest, SmoothPathPassesThroughEveryWaypointWithoutCorners) {
    path.interpolation = DollyPath::Interpolation::Smooth;
    for (size_t i = 0; i < path.waypoints.size(); ++i)
        ExpectNear(path.EvaluatePosition(static_cast<float>(i)), path.waypoints[i].position, 1e-5f,
                   "waypoint " + std::to_string(i));
    // Swings through the corner at waypoint 1 instead of running along the straight legs.
    EXPECT_GT(std::abs(path.EvaluatePosition(0.8f).x), 0.1f);
    // Only the two inner waypoints can have a corner. The directions just before and just after
    // each must nearly agree, giving a dot product close to 1; on the linear track they are
    // perpendicular and give 0.
    for (float at : {1.0f, 2.0f}) {
        const float turn =
            glm::dot(path.EvaluateTangent(at - 1e-3f), path.EvaluateTangent(at + 1e-3f));
        EXPECT_GT(turn, 0.999f) << "at " << at;
    }
    // The straight track does have the corner.
    path.interpolation = DollyPath::Interpolation::Linear;
    EXPECT_LT(glm::dot(path.EvaluateTangent(0.999f), path.EvaluateTangent(1.001f)), 0.01f);
}

TEST_F(CameraRigTest, OrientationFacesAlongTheTrackAndRolls) {
    // The heading here is parallel to world up, a case where a look rotation built from those two
    // has no unique sideways axis. The check is therefore limited to the forward direction.
    const Quat q = path.EvaluateOrientation(2.5f);  // climbing, rolled 90 degrees
    ExpectNear(q * Vec3(0, 0, 1), {0, 1, 0}, 1e-5f, "forward");
    const Quat level = path.EvaluateOrientation(0.5f);
    ExpectNear(level * Vec3(0, 1, 0), {0, 1, 0}, 1e-5f, "up, no roll");
    const Quat rolled = path.EvaluateOrientation(1.5f);  // heading +x, rolled 45
    const float c = std::sqrt(0.5f);
    // Heading +x without roll, the right side points to -z. A positive roll of 45 degrees lifts it
    // halfway towards +y, hence equal parts of about 0.707.
    ExpectNear(rolled * Vec3(1, 0, 0), {0, c, -c}, 1e-5f, "right, rolled 45");
}

// The hook moves the dolly during the frame and the result is compared with the new position. A
// brain or virtual camera that ran before the hook would lag by half a leg, which is 5 units in
// the first frame.
TEST_F(CameraRigTest, BrainPutsTheMainCameraOnTheDollyInTheSameFrame) {
    VirtualCamera& vcam = MakeVirtualCamera("vcam", 10);
    EveryFrame& driverHook = world.CreateObject("approach").AddComponent<EveryFrame>();
    float position = 0.0f;
    driverHook.fn = [&] {
        position += 0.5f;
        Dolly(vcam).pathPosition = position;
    };
    for (int frame = 0; frame < 4; ++frame) {
        driver.Step();
        const Vec3 expected = path.EvaluatePosition(position);
        ExpectNear(vcam.object().position(), expected, 1e-5f, "virtual camera");
        ExpectNear(mainObject.position(), expected, 1e-5f, "main camera");
    }
    EXPECT_EQ(brain->liveVirtualCamera(), &vcam);
}

TEST_F(CameraRigTest, AimingAtATargetOrAlongThePath) {
    VirtualCamera& vcam = MakeVirtualCamera("vcam", 10);
    SceneObject& head = world.CreateObject("head");
    head.SetPosition({5, 0, 5});
    vcam.lookAt = &head;
    Dolly(vcam).pathPosition = 0.5f;  // at (0, 0, 5)
    driver.Step();
    // From (0, 0, 5) to the head at (5, 0, 5) is straight along +x.
    ExpectNear(mainObject.forward(), {1, 0, 0}, 1e-5f, "looks at the head");
    // Without a target it can follow the track's direction instead.
    vcam.lookAt.reset();
    Dolly(vcam).followPathRotation = true;
    Dolly(vcam).pathPosition = 2.5f;
    driver.Step();
    ExpectNear(mainObject.forward(), {0, 1, 0}, 1e-5f, "along the climb");
    // With neither, the rotation is left as it was.
    Dolly(vcam).followPathRotation = false;
    // Set on the virtual camera's object, so the main camera must take over this rotation along
    // with the position.
    vcam.object().SetEulerAngles({0, 30, 0});
    driver.Step();
    ExpectNear(mainObject.eulerAngles(), {0, 30, 0}, 1e-3f, "own rotation");
}

TEST_F(CameraRigTest, TheLiveVirtualCameraIsTheRunningOneOfHighestPriority) {
    VirtualCamera& low = MakeVirtualCamera("low", 5);
    VirtualCamera& high = MakeVirtualCamera("high", 20);
    Dolly(low).pathPosition = 1.0f;
    Dolly(high).pathPosition = 3.0f;
    struct Step {
        std::function<void()> change;
        VirtualCamera* live;
    };
    VirtualCamera* tie = nullptr;
    // Steps build on each other, so their order matters. A null live camera stands for the tie,
    // which does not exist until its own step has run and so can't be named in the table.
    const std::vector<Step> steps = {
        {[] {}, &high},
        {[&] { high.SetEnabled(false); }, &low},
        {[&] { high.SetEnabled(true); }, &high},
        {[&] { high.object().SetActive(false); }, &low},
        // Among equals the one enabled last.
        {[&] {
             high.object().SetActive(true);
             tie = &MakeVirtualCamera("tie", 20);
             Dolly(*tie).pathPosition = 2.0f;
         },
         nullptr},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        driver.Step();
        VirtualCamera* expected = steps[i].live ? steps[i].live : tie;
        EXPECT_EQ(brain->liveVirtualCamera(), expected) << "step " << i;
        // The path positions 1, 2 and 3 lie at different points, so this also proves that the
        // placement came from the expected camera.
        ExpectNear(mainObject.position(), expected->object().position(), 1e-5f,
                   "step " + std::to_string(i));
    }
    // Switching cameras off and on again must not leave duplicates in the list.
    EXPECT_EQ(world.Get<VirtualCameras>().all().size(), 3u);
}

TEST_F(CameraRigTest, ASwitchedOffBrainLeavesTheCameraWhereItIs) {
    VirtualCamera& vcam = MakeVirtualCamera("vcam", 10);
    Dolly(vcam).pathPosition = 3.0f;
    driver.Step();
    const Vec3 end = path.EvaluatePosition(3.0f);
    ExpectNear(mainObject.position(), end, 1e-5f, "at the end");
    brain->SetEnabled(false);
    // Moves the virtual camera to the start of the track, so a brain still at work would visibly
    // drag the main camera away from the end.
    Dolly(vcam).pathPosition = 0.0f;
    driver.Step(3);
    ExpectNear(mainObject.position(), end, 1e-5f, "stays");
    // Now free to be moved by other means.
    mainObject.SetPosition({7, 7, 7});
    driver.Step();
    ExpectNear(mainObject.position(), {7, 7, 7}, 1e-5f, "moved by hand");
    brain->SetEnabled(true);
    driver.Step();
    ExpectNear(mainObject.position(), path.EvaluatePosition(0.0f), 1e-5f, "follows again");
}
