#include "content/scenes/RoomBuilder.h"

#include <string>

#include "content/look/PieceTemplates.h"
#include "content/scenes/ShapeKit.h"
#include "host/Light.h"
#include "host/Lighting.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "presentation/MirrorReflection1.h"

void RoomBuilder::Build(host::Scene& scene, const ShapeKit& kit) {
    host::SceneObject& room = scene.CreateRoot("Room");
    kit.Shape(room, "Floor", "Mesh/Box", {0.0f, -0.9f, 0.6f}, {4.0f, 0.02f, 4.0f},
              kit.Look("Material/Floor", {0.48f, 0.30f, 0.19f, 1.0f}));
    // Striped wallpaper: alternating vertical bands behind the customer.
    host::SceneObject& wall = room.CreateChild("Wall");
    for (int i = 0; i < 16; ++i) {
        const bool light = i % 2 == 0;
        kit.Shape(wall, "Stripe" + std::to_string(i), "Mesh/Box",
                  {-1.5f + 0.2f * static_cast<float>(i), 0.3f, 1.4f}, {0.2f, 2.6f, 0.02f},
                  light ? kit.Look("Material/WallLight", {0.98f, 0.92f, 0.82f, 1.0f})
                        : kit.Look("Material/WallStripe", {0.94f, 0.84f, 0.75f, 1.0f}));
    }
    // The mirror on the wall reflects the customer's back and the room.
    host::SceneObject& mirrorFrame =
        kit.Shape(room, "MirrorFrame", "Mesh/Box", {0.0f, 0.35f, 1.37f}, {0.9f, 0.7f, 0.02f},
                  kit.Look("Material/MirrorFrame", {0.55f, 0.36f, 0.18f, 1.0f}));
    host::SceneObject& mirror =
        kit.Shape(mirrorFrame, "Mirror", "Mesh/Box", {0.0f, 0.0f, -0.6f}, {0.9f, 0.88f, 0.2f},
                  kit.Look("Material/Mirror", {0.85f, 0.9f, 0.95f, 1.0f}, "Mirror"));
    // It faces the back of the customer's head, where no beard shows.
    mirror.AddComponent<MirrorReflection1>().m_ReflectLayers =
        ~(1 << content::PieceTemplates::kBeardLayer);
    // The barber chair: seat, back and arms under the customer.
    host::SceneObject& chair = room.CreateChild("Chair");
    const auto leather = kit.Look("Material/Leather", {0.55f, 0.12f, 0.12f, 1.0f});
    kit.Shape(chair, "Back", "Mesh/Box", {0.0f, -0.35f, 0.32f}, {0.42f, 0.5f, 0.08f}, leather);
    kit.Shape(chair, "Seat", "Mesh/Box", {0.0f, -0.62f, 0.18f}, {0.42f, 0.08f, 0.36f}, leather);
    kit.Shape(chair, "ArmLeft", "Mesh/Box", {-0.24f, -0.5f, 0.15f}, {0.06f, 0.06f, 0.34f}, leather);
    kit.Shape(chair, "ArmRight", "Mesh/Box", {0.24f, -0.5f, 0.15f}, {0.06f, 0.06f, 0.34f}, leather);

    // Soft key light from the front-left, a warm ambient, and a rim behind the head.
    kit.world().Get<host::Lighting>().ambientColor = host::Vec3(0.42f, 0.36f, 0.3f);
    host::SceneObject& key = room.CreateChild("KeyLight");
    key.SetLocalEulerAngles({30.0f, 35.0f, 0.0f});
    key.AddComponent<host::Light>(host::Light::Type::Directional, host::Vec3(1.0f, 0.96f, 0.9f),
                                  1.0f);
    host::SceneObject& rim = room.CreateChild("RimLight");
    rim.SetLocalPosition({0.2f, 0.35f, 0.45f});
    auto& rimLight = rim.AddComponent<host::Light>(host::Light::Type::Point,
                                                   host::Vec3(1.0f, 0.85f, 0.65f), 1.4f);
    rimLight.range = 1.2f;
}
