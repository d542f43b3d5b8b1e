/*
 * Checks how a camera maps between world points, view space and pixels, and how the world keeps
 * track of its cameras. No frames are stepped: placements and settings are changed and the results
 * read straight away, so the camera has to answer from its current state. Screen points are pixels
 * from the bottom-left with depth along the camera's forward axis in world units. Objects face +z
 * while view space looks down -z, so the view matrix mirrors z. Later tests cover overridden
 * matrices, the choice of the main camera and explicit renders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/Camera.h"
#include "host/Cameras.h"
#include "host/SceneObject.h"
#include "host/Screen.h"
#include "host/World.h"

using namespace host;

namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance,
                const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public ::testing::Test {
protected:
    World world;
    SceneObject& eye = world.CreateObject("eye");
    Camera& camera = eye.AddComponent<Camera>();
    // Half the view's height at 10 units for the default 60 degree field of view.
    const float halfHeight10 = 10.0f * std::tan(glm::radians(30.0f));
    // The screen is 1920 by 1080 unless a test resizes it. At 10 units the view is then about
    // 5.774 high and 5.774 * 1.778 = 10.264 wide, measured from the centre.
    const float aspect = 1920.0f / 1080.0f;

    // Takes a view-space point through the projection and divides by w, giving -1 to 1 on each
    // axis for what is in view. The point must not lie in the camera's own plane, where a
    // perspective w is 0.
    Vec3 Ndc(const Mat4& projection, const Vec3& viewPoint) {
        const Vec4 clip = projection * Vec4(viewPoint, 1.0f);
        return Vec3(clip) / clip.w;
    }
};

}  // namespace

TEST_F(CameraTest, WorldPointsLandOnTheExpectedPixels) {
    struct Case {
        std::string name;
        Vec3 cameraAt;
        Vec3 cameraEuler;
        Vec3 world;
        Vec3 screen;  // pixels from the bottom-left, then depth
    };
    const float h = halfHeight10;
    // Each target is 10 units ahead, so pixels follow from shares of the half extents. Half the
    // half-width to the left moves x from 960 to 480, and half the half-height down moves y from
    // 540 to 270. A yaw of 90 looks along +x and a pitch of 90 looks straight down.
    const std::vector<Case> cases = {
        {"straight ahead", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {960, 540, 10}},
        {"top edge", {0, 0, 0}, {0, 0, 0}, {0, h, 10}, {960, 1080, 10}},
        {"right edge is +x", {0, 0, 0}, {0, 0, 0}, {h * aspect, 0, 10}, {1920, 540, 10}},
        {"quarter left and down",
         {0, 0, 0},
         {0, 0, 0},
         {-h * aspect / 2, -h / 2, 10},
         {480, 270, 10}},
        {"moved and turned to +x", {1, 2, 3}, {0, 90, 0}, {11, 2, 3}, {960, 540, 10}},
        // Turned to +x, the camera's right is -z.
        {"turned, its right", {1, 2, 3}, {0, 90, 0}, {11, 2, 3 - h * aspect}, {1920, 540, 10}},
        {"pitched down", {0, 5, 0}, {90, 0, 0}, {0, -5, 0}, {960, 540, 10}},
    };
    for (const auto& c : cases) {
        eye.SetPosition(c.cameraAt);
        eye.SetEulerAngles(c.cameraEuler);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 0.05f, c.name);
        // Starts from the expected pixel rather than the computed one, so an error in the first
        // conversion can't cancel out here.
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-3f, c.name + " (back)");
    }
}

// A round trip through a turned parent and a turned child, in both projection modes. It can't
// notice a mistake that both directions share; the hand-worked pixels of the test above cover
// that.
TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
    SceneObject& rig = world.CreateObject("rig");
    rig.SetPosition({3, -1, 2});
    rig.SetEulerAngles({10, 200, 5});
    eye.SetParent(&rig, false);
    // Set after parenting, so these values are relative to the rig and the camera's world
    // placement combines both.
    eye.SetLocalPosition({0.5f, 0.2f, -1});
    eye.SetLocalEulerAngles({-20, 30, 0});
    const std::vector<Vec3> points = {{0, 0, 0}, {1, 2, -3}, {-4, 0.5f, 7}, {2, -2, -2}};
    for (bool ortho : {false, true}) {
        camera.orthographic = ortho;
        for (const Vec3& p : points) {
            const Vec3 s = camera.WorldToScreenPoint(p);
            ExpectNear(camera.ScreenToWorldPoint(s), p, 2e-3f,
                       ortho ? "orthographic" : "perspective");
        }
    }
}

TEST_F(CameraTest, ScreenDepthIsTheDistanceAlongTheForwardAxis) {
    eye.SetPosition({1, 1, 1});
    eye.SetEulerAngles({0, 45, 0});
    const Vec3 p = camera.ScreenToWorldPoint({300, 800, 0.62f});
    // The pixel is off-centre, so the point is farther than 0.62 from the eye in a straight line.
    // It is its projection onto the forward axis that must equal the depth.
    EXPECT_NEAR(glm::dot(p - eye.position(), eye.forward()), 0.62f, 1e-4f);
    // Near clip plus an offset: the tool-touch depth.
    const Vec3 near = camera.ScreenToWorldPoint({960, 540, camera.nearClipPlane + 0.32f});
    // The expected 0.62 is the 0.32 offset plus a default near clip distance of 0.3.
    ExpectNear(near, eye.position() + eye.forward() * 0.62f, 1e-4f, "centre");
}

TEST_F(CameraTest, ViewSpaceLooksDownMinusZFromTheObjectsPlacement) {
    eye.SetPosition({1, 2, 3});
    eye.SetEulerAngles({0, 90, 0});
    const Mat4 view = camera.worldToCameraMatrix();
    // From (1, 2, 3) facing +x, this point is 5 ahead and so lands at z = -5. The camera's right
    // is world -z, which makes (1, 2, 2) one unit to the right.
    ExpectNear(Vec3(view * Vec4(6, 2, 3, 1)), {0, 0, -5}, 1e-5f, "ahead");
    ExpectNear(Vec3(view * Vec4(1, 2, 2, 1)), {1, 0, 0}, 1e-5f, "right");
    ExpectNear(Vec3(view * Vec4(1, 3, 3, 1)), {0, 1, 0}, 1e-5f, "up");
    const Mat4 expected =
        glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(eye.localToWorldMatrix());
    // Glm matrices are indexed by column, so this compares the three axes and the translation
    // without the bottom row.
    for (int i = 0; i < 4; ++i)
        ExpectNear(Vec3(view[i]), Vec3(expected[i]), 1e-5f, "matrix column");
    // A scaled camera object still sees the world unstretched.
    eye.SetLocalScale({2, 3, 4});
    // With the object's z scale of 4 left in, the depth would shrink to 1.25; the view matrix must
    // use rotation and position alone.
    ExpectNear(Vec3(camera.worldToCameraMatrix() * Vec4(6, 2, 3, 1)), {0, 0, -5}, 1e-5f, "scaled");
    ExpectNear(camera.cameraToWorldMatrix() * Vec4(0, 0, -5, 1), {6, 2, 3}, 1e-5f, "inverse");
}

TEST_F(CameraTest, MatricesCanBeSetAndReset) {
    const Mat4 own = camera.projectionMatrix();
    const Mat4 other = glm::scale(Mat4(1.0f), Vec3(2.0f));
    camera.SetProjectionMatrix(other);
    EXPECT_EQ(camera.projectionMatrix(), other);
    camera.ResetProjectionMatrix();
    // Compared exactly: after the reset the camera must arrive at the same matrix as before, with
    // nothing of the override left.
    EXPECT_EQ(camera.projectionMatrix(), own);
    const Mat4 view = glm::translate(Mat4(1.0f), Vec3(0, 0, -7));
    camera.SetWorldToCameraMatrix(view);
    EXPECT_EQ(camera.worldToCameraMatrix(), view);
    // The conversions use what was set.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {960, 540, 7}, 1e-3f, "set view");
    camera.ResetWorldToCameraMatrix();
    ExpectNear(camera.WorldToScreenPoint({0, 0, 7}), {960, 540, 7}, 1e-3f, "own view");
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    // 1000 / 500 gives an aspect of 2. Resetting returns to following the screen instead of
    // keeping the value that was set.
    world.Get<Screen>().SetSize(1000, 500);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    camera.SetAspect(1.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    // A square view on a wide screen: the edge of the view at 10 units is h, not 2h.
    ExpectNear(camera.WorldToScreenPoint({halfHeight10, 0, 10}), {1000, 250, 10}, 0.05f, "set");
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
}

TEST_F(CameraTest, OrthographicViewIsSizedByHalfItsHeight) {
    camera.orthographic = true;
    camera.orthographicSize = 2.0f;
    // Two very different depths must give the same pixels, since size does not shrink with
    // distance. Half the height is 2, so half the width is 2 * 1.778 = 3.556.
    for (float depth : {1.0f, 50.0f}) {
        ExpectNear(camera.WorldToScreenPoint({0, 2, depth}), {960, 1080, depth}, 0.05f, "top");
        ExpectNear(camera.WorldToScreenPoint({-2 * aspect, -2, depth}), {0, 0, depth}, 0.05f,
                   "corner");
    }
    // The middle of the right edge: the ray starts 3.556 to the side and runs parallel to the
    // forward axis instead of fanning out from the eye.
    const Ray ray = camera.ScreenPointToRay({1920, 540});
    ExpectNear(ray.direction, {0, 0, 1}, 1e-5f, "parallel rays");
    ExpectNear(ray.origin, {2 * aspect, 0, camera.nearClipPlane}, 1e-4f, "from the near plane");
}

// Aims through the top-right corner. The origin is moved forward from the eye to the near plane,
// and because the direction has length 1, GetPoint(20) is 20 units along the ray and must project
// back onto the same pixel.
TEST_F(CameraTest, ScreenRaysStartOnTheNearPlaneThroughThePixel) {
    eye.SetPosition({0, 0, -1});
    const Ray ray = camera.ScreenPointToRay({1920, 1080});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_NEAR(ray.origin.z, -1 + camera.nearClipPlane, 1e-5f);
    const Vec3 far = ray.GetPoint(20.0f);
    const Vec3 s = camera.WorldToScreenPoint(far);
    EXPECT_NEAR(s.x, 1920, 0.05f);
    EXPECT_NEAR(s.y, 1080, 0.05f);
}

TEST_F(CameraTest, ObliqueProjectionClipsAtTheGivenPlane) {
    const Mat4 plain = camera.projectionMatrix();
    struct Case {
        std::string name;
        // Normal in xyz and offset in w, zero for points on the plane. For (0, 0, -1, -2), z = -2
        // gives 2 - 2 = 0 and the camera at the origin gives -2.
        Vec4 plane;  // view space, the camera on the negative side
        std::vector<Vec3> onPlane;
        Vec3 beyond;
        Vec3 before;
    };
    // At (0, 0, -3) the dot product is 2.4, so the tilted plane's offset is -2.4. Adding a cross
    // product with the normal moves along the plane, which yields a third point on it.
    const Vec3 n = glm::normalize(Vec3(0, 0.6f, -0.8f));
    const std::vector<Case> cases = {
        {"facing plane at 2",
         {0, 0, -1, -2},
         {{0, 0, -2}, {0.3f, -0.4f, -2}},
         {0, 0, -5},
         {0, 0, -1}},
        {"tilted plane",
         Vec4(n, -glm::dot(n, Vec3(0, 0, -3))),
         {{0, 0, -3}, {0.5f, 0, -3}, Vec3(0, 0, -3) + glm::cross(n, Vec3(1, 0, 0))},
         {0, 0, -6},
         {0, 0, -1}},
    };
    for (const auto& c : cases) {
        const Mat4 oblique = camera.CalculateObliqueMatrix(c.plane);
        for (const Vec3& p : c.onPlane) {
            // A depth of -1 is the near limit of clip space, so the given plane has taken the
            // place of the near plane.
            EXPECT_NEAR(Ndc(oblique, p).z, -1.0f, 1e-4f) << c.name;
            // Only depth changes: the point stays on the same pixel.
            EXPECT_NEAR(Ndc(oblique, p).x, Ndc(plain, p).x, 1e-5f) << c.name;
            EXPECT_NEAR(Ndc(oblique, p).y, Ndc(plain, p).y, 1e-5f) << c.name;
        }
        const float beyond = Ndc(oblique, c.beyond).z;
        EXPECT_GT(beyond, -1.0f) << c.name;
        // The point beyond must also stay within the far limit, or changing the near side would
        // have cut it off.
        EXPECT_LE(beyond, 1.0f) << c.name;
        EXPECT_LT(Ndc(oblique, c.before).z, -1.0f) << c.name;
    }
}

TEST_F(CameraTest, MainIsTheFirstRunningCameraTaggedMainCamera) {
    // The fixture's own camera is running but has no tag, so it doesn't count.
    EXPECT_EQ(Camera::main(world), nullptr);
    SceneObject& first = world.CreateObject("first");
    first.SetTag("MainCamera");
    Camera& firstCamera = first.AddComponent<Camera>();
    SceneObject& second = world.CreateObject("second");
    second.SetTag("MainCamera");
    Camera& secondCamera = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), &firstCamera);
    // Disabling the component and deactivating the object both take a camera out of the choice,
    // and enabling it again brings it back.
    firstCamera.SetEnabled(false);
    EXPECT_EQ(Camera::main(world), &secondCamera);
    second.SetActive(false);
    EXPECT_EQ(Camera::main(world), nullptr);
    firstCamera.SetEnabled(true);
    EXPECT_EQ(Camera::main(world), &firstCamera);
}

TEST_F(CameraTest, ExplicitRendersGoThroughTheBackendAsTheCurrentCamera) {
    Cameras& cameras = world.Get<Cameras>();
    SceneObject& other = world.CreateObject("other");
    Camera& reflection = other.AddComponent<Camera>();
    std::vector<Camera*> drawn;
    std::vector<Camera*> currentWhileDrawing;
    reflection.Render();  // no backend: nothing happens
    // The function keeps references to the local vectors, so nothing may render after this test
    // body ends.
    cameras.SetRenderer([&](Camera& c) {
        drawn.push_back(&c);
        currentWhileDrawing.push_back(cameras.current());
    });
    // A different camera is current beforehand. Rendering must make the reflection camera current
    // while the backend draws and then put this one back.
    cameras.SetCurrent(&camera);
    reflection.Render();
    EXPECT_EQ(drawn, std::vector<Camera*>{&reflection});
    EXPECT_EQ(currentWhileDrawing, std::vector<Camera*>{&reflection});
    EXPECT_EQ(cameras.current(), &camera);
    // Cameras are listed in order of creation, the fixture's first.
    EXPECT_EQ(cameras.all(), (std::vector<Camera*>{&camera, &reflection}));
}
