/*
 * Casts rays against sphere, box and capsule volumes and checks which one is reported. The fixture
 * creates objects already in place and reduces a cast along z to the name of the nearest hit.
 * Casts read the current state of the scene, so moves, new radii and switches count at once,
 * without a frame step in between. Screen rays go through a camera first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/BoxVolume.h"
#include "host/Camera.h"
#include "host/CapsuleVolume.h"
#include "host/Physics.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

using namespace host;

namespace {

class RaycastTest : public ::testing::Test {
protected:
    World world;
    headless::HeadlessDriver driver{world};
    // Taken from the world, so it must be declared after it.
    Physics& physics = world.Get<Physics>();

    template <class V, class... A>
    SceneObject& Make(const std::string& name, Vec3 at, A&&... args) {
        SceneObject& o = world.CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<V>(std::forward<A>(args)...);
        return o;
    }
    // The name of what a ray along +z from `origin` hits first, or "" for nothing.
    std::string HitAlongZ(Vec3 origin, float maxDistance = 100.0f) {
        RaycastHit hit;
        if (!physics.Raycast(origin, {0, 0, 1}, maxDistance, hit)) return "";
        const SceneObject* o = hit.object.get();
        // A hit whose object reference is empty gives "?", which keeps it apart from a miss.
        return o ? o->name() : "?";
    }
};

}  // namespace

TEST_F(RaycastTest, NearestHitAmongShapesWithItsDetails) {
    SceneObject& ball = Make<SphereVolume>("ball", {0, 0, 3}, 0.5f);
    SceneObject& box = Make<BoxVolume>("box", {0, 0, 5}, Vec3(1.0f));
    Make<CapsuleVolume>("capsule", {0, 0, 8}, 0.5f, 2.0f, CapsuleVolume::Axis::X);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 2}, 100.0f, hit));  // any length of direction
    EXPECT_EQ(hit.object.get(), &ball);
    EXPECT_EQ(hit.volume.get(), ball.GetComponent<SphereVolume>());
    // The ball's front is at 3 - 0.5 = 2.5. The distance is in world units and isn't divided by
    // the direction's length of 2.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_NEAR(glm::distance(hit.point, Vec3(0, 0, 2.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(hit.normal, Vec3(0, 0, -1)), 0.0f, 1e-5f);

    // Whatever is switched off is looked through; a reach too short finds nothing.
    struct Step {
        std::function<void()> change;
        float maxDistance;
        std::string expected;
    };
    // The steps build on each other, so their order matters. The box front is at 5 - 0.5 = 4.5 and
    // the capsule front at 8 - 0.5 = 7.5: reaches of 4.4 and 7.4 fall just short, while 4.5 shows
    // that the limit itself still counts as a hit.
    const std::vector<Step> steps = {
        {[&] { ball.SetActive(false); }, 100.0f, "box"},
        {[&] { box.GetComponent<BoxVolume>()->SetEnabled(false); }, 100.0f, "capsule"},
        {[] {}, 7.4f, ""},
        {[&] { box.GetComponent<BoxVolume>()->SetEnabled(true); }, 4.4f, ""},
        {[] {}, 4.5f, "box"},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        EXPECT_EQ(HitAlongZ({0, 0, 0}, steps[i].maxDistance), steps[i].expected) << "step " << i;
    }
}

TEST_F(RaycastTest, SeesMovesMadeEarlierInTheSameFrame) {
    SceneObject& ball = Make<SphereVolume>("ball", {0, 0, 3}, 0.5f);
    driver.Step();
    ball.SetPosition({5, 0, 3});
    EXPECT_EQ(HitAlongZ({0, 0, 0}), "");
    EXPECT_EQ(HitAlongZ({5, 0, 0}), "ball");
    // The ray passes 5 units from the centre, within the new radius. The origin is about 5.83 from
    // the centre and so still outside; from inside, the ball would be looked through.
    ball.GetComponent<SphereVolume>()->SetRadius(5.5f);
    EXPECT_EQ(HitAlongZ({0, 0, 0}), "ball");
}

TEST_F(RaycastTest, VolumesAroundTheOriginAreLookedThrough) {
    Make<SphereVolume>("around", {0, 0, 0}, 2.0f);
    Make<BoxVolume>("beyond", {0, 0, 5}, Vec3(1.0f));
    // The sphere's far side at z = 2 is not reported either, although it lies nearer than the box.
    EXPECT_EQ(HitAlongZ({0, 0, 0}), "beyond");
}

TEST_F(RaycastTest, ScreenRayFromTheCameraFindsWhatIsDrawnThere) {
    SceneObject& eye = world.CreateObject("eye");
    eye.SetPosition({0, 1, -10});
    Camera& camera = eye.AddComponent<Camera>();
    SceneObject& target = Make<SphereVolume>("target", {2, 1.5f, 0}, 0.3f);
    // Projecting the centre and casting back through that pixel checks that the two conversions
    // agree. The depth in z is dropped for the cast.
    const Vec3 pixel = camera.WorldToScreenPoint(target.position());
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(camera, Vec2(pixel), hit));
    EXPECT_EQ(hit.object.get(), &target);
    // Some pixels to the side, past the ball's edge.
    EXPECT_FALSE(physics.Raycast(camera, Vec2(pixel) + Vec2(60, 0), hit));
}
