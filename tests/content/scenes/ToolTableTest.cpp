// The tool table is the one place a tool is described: every tool has its row, and the
// object a row builds is one the game manager can pick up and the blade can cut with.
#include <gtest/gtest.h>

#include <vector>

#include "content/LookWorld.h"
#include "content/scenes/GameplaySceneTable.h"
#include "content/scenes/ShapeKit.h"
#include "content/scenes/ToolBuilder.h"
#include "content/scenes/ToolTable.h"
#include "core/Tags.h"
#include "core/Utility.h"
#include "host/BoxVolume.h"
#include "host/Log.h"
#include "host/Renderer.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"
#include "host/World.h"
#include "tools/CollisionDetection.h"
#include "tools/Tools.h"

namespace {

using Tool = Utility::Tool;

TEST(ToolTable, EveryToolButNoneHasExactlyOneRowInEnumerationOrder) {
    size_t next = 0;
    for (size_t value = 0; value < Utility::TOOL_COUNT; ++value) {
        const auto tool = static_cast<Tool>(value);
        SCOPED_TRACE(Utility::ToolName(tool));
        if (tool == Tool::NONE) {
            EXPECT_EQ(ToolTable::Find(tool), nullptr);
            continue;
        }
        ASSERT_LT(next, ToolTable::All().size());
        EXPECT_EQ(ToolTable::All()[next].tool, tool);
        EXPECT_EQ(ToolTable::Find(tool), &ToolTable::All()[next]);
        ++next;
    }
    EXPECT_EQ(next, ToolTable::All().size());
}

TEST(ToolTable, EachRowBuildsAToolThatCanBePickedUpAndCuts) {
    for (const GameplaySceneRow::Kind kind :
         {GameplaySceneRow::Kind::BeardCut, GameplaySceneRow::Kind::FreeMode}) {
        host::World world;
        host::LogCapture log(world.log());
        LookWorld::RegisterModels(world);
        GameplaySceneRow scene;
        scene.kind = kind;
        world.RegisterScene("Tools", [&scene](host::Scene& s, host::World& w) {
            const ShapeKit kit(w);
            host::SceneObject& pivot = s.CreateRoot("CameraPosition");
            const ToolBuilder builder(kit, scene, pivot, nullptr);
            for (const ToolRow& row : ToolTable::All()) builder.Build(row.tool);
        });
        world.LoadSceneNow("Tools");
        host::SceneObject* pivot = world.activeScene()->Find("CameraPosition");
        ASSERT_NE(pivot, nullptr);
        for (const ToolRow& row : ToolTable::All()) {
            const std::string name = Utility::ToolName(row.tool);
            SCOPED_TRACE(name);
            host::SceneObject* root = pivot->FindChild(name);
            ASSERT_NE(root, nullptr);
            // Resting and hidden until the tool bar picks it.
            EXPECT_FALSE(root->activeSelf());
            const Tools* tool = root->GetComponent<Tools>();
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(tool->defaultPos, ToolBuilder::kRestPosition);
            host::SceneObject* pick = root->FindDescendant("Pick");
            ASSERT_NE(pick, nullptr);
            EXPECT_EQ(pick->tag(), Tags::tools);
            EXPECT_NE(pick->GetComponent<host::SphereVolume>(), nullptr);
            host::SceneObject* blade = root->FindChild("Blade");
            ASSERT_NE(blade, nullptr);
            EXPECT_NE(blade->GetComponent<host::BoxVolume>(), nullptr);
            EXPECT_NE(blade->GetComponent<CollisionDetection>(), nullptr);
            // Something to see, worn in the look's own materials, drawn where the blade
            // works: seen from the front, the model (its parts lie at its origin) covers the
            // blade's centre.
            std::vector<host::Renderer*> looks;
            root->FindChild("Model")->GetComponentsInChildren(looks, true);
            ASSERT_FALSE(looks.empty());
            host::Bounds drawn;
            for (const host::Renderer* look : looks) {
                drawn.Encapsulate(look->localBounds().min);
                drawn.Encapsulate(look->localBounds().max);
            }
            constexpr float kNear = 0.01f;
            for (int axis : {0, 1}) {
                EXPECT_GT(row.bladeCentre[axis], drawn.min[axis] - kNear) << "axis " << axis;
                EXPECT_LT(row.bladeCentre[axis], drawn.max[axis] + kNear) << "axis " << axis;
            }
        }
        EXPECT_FALSE(log.Contains("not found")) << log.lines().front();
    }
}

}  // namespace
