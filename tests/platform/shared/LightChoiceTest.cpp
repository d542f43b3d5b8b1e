// Which lights a camera's surfaces get, decided without GL.
#include <gtest/gtest.h>

#include "host/Light.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "platform/shared/LightChoice.h"

namespace desktop {
namespace {

const host::Vec3 kRight(1, 0, 0), kUp(0, 1, 0), kForward(0, 0, 1);

// Lights are listed in the order they are added, and Choose hands that list over with a fixed
// ambient and the world's axes as the camera's, so a vector's x and y read directly as camera
// right and up.
class LightChoiceTest : public ::testing::Test {
protected:
    host::World world;
    std::vector<host::Light*> lights;

    host::Light& Add(host::Light::Type type, float intensity, host::Vec3 colour = host::Vec3(1)) {
        host::SceneObject& o = world.CreateObject("light");
        host::Light& light = o.AddComponent<host::Light>(type, colour, intensity);
        lights.push_back(&light);
        return light;
    }
    LightSet Choose(int pixelLights) {
        return LightChoice::For(lights, host::Vec3(0.1f), pixelLights, kRight, kUp, kForward);
    }
};

TEST_F(LightChoiceTest, BrightestFirstAsManyAsTheProgramsTakeTheFirstFewPerPixel) {
    // Strength is intensity times the strongest channel.
    const float strengths[] = {0.5f, 2.0f, 0.2f, 1.0f, 3.0f, 0.1f};
    // The strongest channel is 1, so a light's strength, and the red it ends up with, equal s.
    for (float s : strengths) Add(host::Light::Type::Point, s, host::Vec3(1.0f, 0.5f, 0.2f));
    // No light per pixel, some, and more than there are slots, which must be cut to kMaxLights.
    for (const int pixel : {0, 2, 9}) {
        SCOPED_TRACE(pixel);
        const LightSet set = Choose(pixel);
        ASSERT_EQ(set.count, LightSet::kMaxLights);
        EXPECT_EQ(set.pixel, std::min(pixel, LightSet::kMaxLights));
        // Needs an entry for every slot, since the loop reads as many as were chosen. The weakest
        // two, 0.2 and 0.1, are left out.
        const float expected[] = {3.0f, 2.0f, 1.0f, 0.5f};
        for (int i = 0; i < set.count; ++i) EXPECT_FLOAT_EQ(set.colors[i].r, expected[i]) << i;
        // Only a light lit per pixel makes a highlight.
        EXPECT_EQ(set.keyColor, pixel > 0 ? host::Vec3(3.0f, 1.5f, 0.6f) : host::Vec3(0.0f));
        EXPECT_EQ(set.ambient, host::Vec3(0.1f));
    }
}

TEST_F(LightChoiceTest, DirectionalLightsLeadingTheListAreCounted) {
    Add(host::Light::Type::Directional, 2.0f);
    host::Light& point = Add(host::Light::Type::Point, 1.5f);
    point.range = 4.0f;
    point.object().SetPosition({1, 2, 3});
    Add(host::Light::Type::Directional, 1.0f);  // after the point light: not counted
    const LightSet set = Choose(4);
    ASSERT_EQ(set.count, 3);
    // By strength the order is directional 2, point 1.5, directional 1; counting stops at the
    // point light.
    EXPECT_EQ(set.directional, 1);
    EXPECT_EQ(set.vectors[0].w, 0.0f);
    // For a point light the vector is its position with w 1; a directional light has w 0.
    EXPECT_EQ(set.vectors[1], host::Vec4(1, 2, 3, 1));
    // One over the range of 4.
    EXPECT_FLOAT_EQ(set.colors[1].w, 0.25f);
    // Unused slots point up and give no light.
    EXPECT_EQ(set.vectors[3], host::Vec4(0, 1, 0, 0));
    EXPECT_EQ(set.colors[3], host::Vec4(0.0f));
}

TEST_F(LightChoiceTest, ASceneWithoutLightsGetsAKeyAndAFillButSwitchedOffLightsStayOff) {
    const LightSet rig = Choose(2);
    ASSERT_EQ(rig.count, 2);
    EXPECT_EQ(rig.directional, 2);
    // The key comes from the camera's left and above, toward the viewer.
    EXPECT_LT(rig.vectors[0].x, 0.0f);
    EXPECT_GT(rig.vectors[0].y, 0.0f);
    EXPECT_GT(rig.colors[0].r, rig.colors[1].r);

    // The light stays in the list though it is off, so the list is not empty and the default pair
    // must not step in.
    Add(host::Light::Type::Point, 1.0f).SetEnabled(false);
    const LightSet dark = Choose(2);
    EXPECT_EQ(dark.count, 0);
    EXPECT_EQ(dark.keyColor, host::Vec3(0.0f));
}

}  // namespace
}  // namespace desktop
