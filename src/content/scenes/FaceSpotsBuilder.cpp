#include "content/scenes/FaceSpotsBuilder.h"

#include <cassert>
#include <optional>
#include <string>

#include "content/look/HeadShape.h"
#include "content/scenes/ShapeKit.h"
#include "core/Tags.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"

namespace {

// The spots are laid inside the beard area, which the head always reaches: a miss is a fault
// in the numbers below.
host::Vec3 FrontSkin(float x, float y) {
    const std::optional<host::Vec3> skin = content::HeadShape::FrontSkin(x, y);
    assert(skin);
    return skin.value_or(host::Vec3(x, y, 0.0f));
}

}  // namespace

host::SceneObject& FaceSpotsBuilder::WaterDrops(host::SceneObject& customer, const ShapeKit& kit) {
    host::SceneObject& parent = customer.CreateChild("WaterDrops");
    const auto water = kit.Look("Material/WaterDrop", {0.6f, 0.8f, 1.0f, 0.6f});
    const auto drop = kit.Model("Mesh/WaterDrop");
    // The drop's mesh is about one unit across: a bead 12 mm across that a tool touches
    // within 6 mm of its centre.
    int index = 0;
    for (float y = -0.03f; y >= -0.08f; y -= 0.023f) {
        for (float x = -0.048f; x <= 0.0481f; x += 0.024f) {
            host::SceneObject& spot = kit.Shape(parent, "Drop" + std::to_string(index++), drop,
                                                FrontSkin(x, y), host::Vec3(0.012f), water);
            spot.AddComponent<host::SphereVolume>(0.5f);
        }
    }
    return parent;
}

void FaceSpotsBuilder::FreeModePatches(host::SceneObject& customer, const ShapeKit& kit) {
    // Foam the brush lathers and the razor wipes, and scratches the razor shows on fast strokes.
    host::SceneObject& patches = customer.CreateChild("FreeModePatches");
    const auto foam = kit.Look("Material/Foam", {1.0f, 1.0f, 1.0f, 1.0f});
    const auto scratch = kit.Look("Material/Scratch", {0.75f, 0.1f, 0.1f, 1.0f});
    for (int i = 0; i < 6; ++i) {
        const float x = -0.05f + 0.02f * static_cast<float>(i);
        host::SceneObject& patch =
            kit.Shape(patches, "Foam" + std::to_string(i), ShapeKit::Primitive::Sphere,
                      FrontSkin(x, -0.07f), {0.015f, 0.015f, 0.005f}, foam);
        patch.SetTag(Tags::Foam);
        patch.AddComponent<host::SphereVolume>(1.0f);
        patch.GetComponent<host::Renderer>()->SetEnabled(false);
        host::SceneObject& cut =
            kit.Shape(patches, "Scratch" + std::to_string(i), ShapeKit::Primitive::Box,
                      FrontSkin(x, -0.05f), {0.02f, 0.003f, 0.003f}, scratch);
        cut.SetTag(Tags::Scratch);
        cut.AddComponent<host::SphereVolume>(4.0f);
        cut.GetComponent<host::Renderer>()->SetEnabled(false);
    }
}
