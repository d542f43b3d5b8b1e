#include "content/look/ShopRoom.h"

#include <string>

#include "host/Light.h"
#include "host/Lighting.h"
#include "host/Log.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/Resources.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace content {
namespace {

using host::Vec3;

// Places registered meshes under a parent, each wearing the room's vertex-coloured material
// unless told otherwise.
class Placer {
public:
    explicit Placer(host::World& world)
        : world_(world), room_(Material("Material/Room")) {}

    host::SceneObject* Put(host::SceneObject& parent, const std::string& name,
                           const std::string& mesh, const Vec3& position,
                           const Vec3& euler = Vec3(0.0f), const Vec3& scale = Vec3(1.0f),
                           std::shared_ptr<host::Material> look = nullptr) {
        const auto shape = world_.resources().Load<host::Mesh>(mesh);
        if (!shape) {
            world_.log().Write("Room: no mesh " + mesh);
            return nullptr;
        }
        host::SceneObject& object = parent.CreateChild(name);
        object.SetLocalPosition(position);
        object.SetLocalEulerAngles(euler);
        object.SetLocalScale(scale);
        object.AddComponent<host::MeshRenderer>(shape, look ? std::move(look) : room_);
        return &object;
    }

    std::shared_ptr<host::Material> Material(const std::string& path) {
        auto material = world_.resources().Load<host::Material>(path);
        if (!material) {
            world_.log().Write("Room: no material " + path);
            material = host::Material::Make(path, "Lit");
        }
        return material;
    }

private:
    host::World& world_;
    std::shared_ptr<host::Material> room_;
};

void Lights(host::SceneObject& room, host::World& world) {
    world.Get<host::Lighting>().ambientColor = host::Vec3(0.40f, 0.35f, 0.31f);
    host::SceneObject& key = room.CreateChild("KeyLight");
    key.SetLocalEulerAngles({28.0f, 35.0f, 0.0f});
    key.AddComponent<host::Light>(host::Light::Type::Directional, host::Vec3(1.0f, 0.95f, 0.88f),
                                  1.0f);
    // Above and behind the customer's head (the room stands on the floor, the head is at
    // the origin): lit from knee height in front of the mirror, its edge drew a pale crescent
    // across the cheek and jaw.
    host::SceneObject& rim = room.CreateChild("RimLight");
    rim.SetLocalPosition({0.25f, 0.45f - ShopRoom::kFloorY, 0.6f});
    auto& rimLight = rim.AddComponent<host::Light>(host::Light::Type::Point,
                                                   host::Vec3(1.0f, 0.85f, 0.65f), 1.4f);
    rimLight.range = 1.6f;
}

}  // namespace

host::SceneObject& ShopRoom::Build(host::Scene& scene, host::World& world) {
    Placer put(world);
    host::SceneObject& room = scene.CreateRoot("Room");
    room.SetLocalPosition({0.0f, kFloorY, 0.0f});
    put.Put(room, "Floor", "Mesh/Room/Floor", {0.0f, 0.0f, 0.0f});
    // Boarded like the floor, seen upside down.
    put.Put(room, "Ceiling", "Mesh/Room/Floor", {0.0f, 3.0f, 0.0f}, {180.0f, 0.0f, 0.0f});
    // The room's walls all face inward; the wall meshes face +Z.
    put.Put(room, "BackWall", "Mesh/Room/Wall", {0.0f, 0.0f, kMirrorWallZ}, {0.0f, 180.0f, 0.0f});
    put.Put(room, "FrontWall", "Mesh/Room/Wall", {0.0f, 0.0f, -2.2f});
    put.Put(room, "LeftWall", "Mesh/Room/Wall", {-1.9f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f});
    put.Put(room, "RightWall", "Mesh/Room/Wall", {1.9f, 0.0f, 0.0f}, {0.0f, -90.0f, 0.0f});

    // What hangs on the wall behind the customer, in that wall's own space (+Z into the room).
    host::SceneObject& back = room.CreateChild("BackWallDressing");
    back.SetLocalPosition({0.0f, 0.0f, kMirrorWallZ});
    back.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    constexpr float kMirrorY = 1.42f;
    put.Put(back, "MirrorFrame", "Mesh/Room/MirrorFrame", {0.0f, kMirrorY, 0.03f});
    // The glass reflects along its +Y, turned here to point into the room.
    host::SceneObject* glass =
        put.Put(back, "Mirror", "Mesh/Room/MirrorGlass", {0.0f, kMirrorY, 0.035f},
                {90.0f, 0.0f, 0.0f}, Vec3(1.0f), put.Material("Material/MirrorGlass"));
    if (!glass) {
        host::SceneObject& bare = back.CreateChild("Mirror");
        bare.SetLocalPosition({0.0f, kMirrorY, 0.035f});
        bare.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    }
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0.0f ? "Left" : "Right";
        put.Put(back, "Shelf" + s, "Mesh/Room/Shelf", {side * 0.85f, 1.0f, 0.0f});
        put.Put(back, "Lamp" + s, "Mesh/Room/Lamp", {side * 0.62f, 1.86f, 0.0f});
        put.Put(back, "Poster" + s, "Mesh/Room/Poster", {side * 1.45f, 1.5f, 0.0f},
                {0.0f, 0.0f, side * 2.0f});
    }
    // The wall behind the camera, seen in the mirror: the door and a poster.
    host::SceneObject& front = room.CreateChild("FrontWallDressing");
    front.SetLocalPosition({0.0f, 0.0f, -2.2f});
    put.Put(front, "Door", "Mesh/Room/Door", {0.55f, 0.0f, 0.0f});
    put.Put(front, "Poster", "Mesh/Room/Poster", {-0.6f, 1.6f, 0.0f});
    put.Put(front, "Shelf", "Mesh/Room/Shelf", {-0.6f, 0.95f, 0.0f});
    host::SceneObject& left = room.CreateChild("LeftWallDressing");
    left.SetLocalPosition({-1.9f, 0.0f, 0.0f});
    left.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    put.Put(left, "Window", "Mesh/Room/Window", {-0.3f, 1.55f, 0.0f});

    // The chair faces the camera, under the customer.
    put.Put(room, "Chair", "Mesh/Room/Chair", {0.0f, 0.0f, 0.2f}, {0.0f, 180.0f, 0.0f});
    Lights(room, world);
    return room;
}

host::SceneObject* ShopRoom::Mirror(host::SceneObject& room) {
    return room.FindDescendant("Mirror");
}

}  // namespace content
