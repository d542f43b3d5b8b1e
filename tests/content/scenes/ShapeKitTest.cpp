// A material the look does not have is a fault in the data: the kit says which, once, and
// the scene still gets something to draw with.
#include <gtest/gtest.h>

#include "content/scenes/ShapeKit.h"
#include "host/Log.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/Resources.h"
#include "host/World.h"

namespace {

// Look is tried with a registered name and then twice with an unknown one, and the captured log is
// checked after both parts.
TEST(ShapeKit, AMissingMaterialIsLoggedOnceAndStoodInForWhileARegisteredOneIsUsedAsItIs) {
    host::World world;
    host::LogCapture log(world.log());
    const auto registered = host::Material::Make("Steel", "Lit");
    world.resources().Register<host::Material>("Material/Steel", registered);
    const ShapeKit kit(world);

    // Shared pointers are compared, so a copy with equal contents would fail.
    EXPECT_EQ(kit.Look("Material/Steel", {1.0f, 0.0f, 0.0f, 1.0f}), registered);
    EXPECT_TRUE(log.lines().empty());

    const host::Vec4 colour{0.1f, 0.2f, 0.3f, 1.0f};
    const auto first = kit.Look("Material/Absent", colour);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->color(), colour);
    EXPECT_EQ(kit.Look("Material/Absent", colour), first);
    EXPECT_EQ(log.Count("Resource not found: \"Material/Absent\""), 1);
    // One matching line and one line in total together mean that nothing else was logged.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ShapeKit, AMissingMeshIsLoggedOnceAndDrawsNothingWhileARegisteredOneIsUsedAsItIs) {
    host::World world;
    host::LogCapture log(world.log());
    const auto sphere = std::make_shared<host::Mesh>();
    sphere->positions = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    sphere->indices = {0, 1, 2};
    world.resources().Register<host::Mesh>("Mesh/Sphere", sphere);
    const ShapeKit kit(world);

    EXPECT_EQ(kit.Model("Mesh/Sphere"), sphere);
    EXPECT_TRUE(log.lines().empty());

    const auto first = kit.Model("Mesh/Absent");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->indices.empty());
    EXPECT_EQ(kit.Model("Mesh/Absent"), first);
    EXPECT_EQ(log.Count("Resource not found: \"Mesh/Absent\""), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
