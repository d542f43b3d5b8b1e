#include "content/scenes/ToolBuilder.h"

#include <cassert>
#include <string>
#include <vector>

#include "content/scenes/ShapeKit.h"
#include "content/scenes/ToolTable.h"
#include "core/Tags.h"
#include "host/BoxVolume.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"
#include "host/World.h"
#include "tools/CollisionDetection.h"
#include "tools/Tools.h"

host::SceneObject& ToolBuilder::Build(Utility::Tool tool) const {
    const ToolRow* row = ToolTable::Find(tool);
    // Scene rows list tools of the table only.
    assert(row);
    const std::string name = Utility::ToolName(tool);
    host::SceneObject& root = pivot_.CreateChild(name);
    root.SetActive(false);
    root.SetLocalPosition(kRestPosition);
    // The model below the root holds the look and the pick shape; a double tap turns it half
    // round, so the blade hangs from the root and keeps reaching into the face.
    host::SceneObject& model = root.CreateChild("Model");
    host::Resources& resources = kit_.world().resources();
    const auto toolMesh = resources.Load<host::Mesh>("Mesh/Tool/" + name);
    const auto toolLook = resources.Load<host::Material>("Material/Tool");
    if (toolMesh && toolLook) {
        // The look's model: its working point at the root, working side toward the face.
        model.CreateChild("Look").AddComponent<host::MeshRenderer>(toolMesh, toolLook);
    } else {
        BuildStandIn(model, tool, row && row->wash);
    }
    if (!row) return root;

    host::SceneObject& pick = model.CreateChild("Pick");
    pick.SetTag(Tags::tools);
    pick.AddComponent<host::SphereVolume>(row->pickRadius);
    // A finger finds the tool anywhere on what it shows, not only at its working point: a
    // second pick shape wraps the model, with a fingertip's margin.
    const host::Bounds body = ModelBounds(model);
    if (!body.empty) {
        host::SceneObject& bodyPick = model.CreateChild("PickBody");
        bodyPick.SetTag(Tags::tools);
        bodyPick.SetLocalPosition(body.center());
        bodyPick.AddComponent<host::BoxVolume>(body.size() + host::Vec3(2.0f * kFingerMargin));
    }
    // The held tool faces the camera, so the blade lies behind the root.
    host::SceneObject& blade = root.CreateChild("Blade");
    blade.SetLocalPosition(row->bladeCentre);
    blade.AddComponent<host::BoxVolume>(row->bladeSize);
    blade.AddComponent<CollisionDetection>();

    Tools& component = row->equip({root, model, face_, scene_, kit_});
    component.defaultPos = kRestPosition;
    return root;
}

host::Bounds ToolBuilder::ModelBounds(const host::SceneObject& model) {
    host::Bounds out;
    const host::Mat4 toModel = model.worldToLocalMatrix();
    std::vector<host::MeshRenderer*> renderers;
    model.GetComponentsInChildren(renderers, true);
    for (const host::MeshRenderer* renderer : renderers) {
        const host::Bounds local =
            renderer->localBounds().Transformed(toModel * renderer->object().localToWorldMatrix());
        if (local.empty) continue;
        out.Encapsulate(local.min);
        out.Encapsulate(local.max);
    }
    return out;
}

void ToolBuilder::BuildStandIn(host::SceneObject& model, Utility::Tool tool, bool wash) const {
    const auto value = static_cast<float>(tool);
    const auto steel = kit_.Look("Material/Steel", {0.78f, 0.8f, 0.84f, 1.0f});
    const auto handle = kit_.Look("Material/Plastic " + Utility::ToolName(tool),
                                  {0.2f + 0.04f * value, 0.35f, 0.6f - 0.02f * value, 1.0f});
    kit_.Shape(model, "Handle", ShapeKit::Primitive::Box, {0.0f, -0.03f, 0.0f},
               {0.012f, 0.05f, 0.012f}, handle);
    kit_.Shape(model, "Head", wash ? ShapeKit::Primitive::Sphere : ShapeKit::Primitive::Box,
               {0.0f, 0.0f, 0.01f},
               wash ? host::Vec3(0.015f, 0.006f, 0.01f) : host::Vec3(0.03f, 0.012f, 0.02f), steel);
}
