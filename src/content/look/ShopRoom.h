#pragma once
// The barbershop the customer sits in, put together from the room's meshes (RoomMeshes.h):
// a planked floor, striped walls all round (the one behind the camera holds the door, so the
// mirror has a room to show), the mirror behind the customer between shelves of bottles and
// towels, posters, wall lamps, a window, the chrome-and-leather chair, and the lights: a soft
// key from the front left, warm ambient and a rim behind the head (two lights: each one more
// is paid per pixel by a software renderer; the lamps glow by their colour alone).
//
// World space of the gameplay scenes: metres, +Y up, the camera looking along +Z at the
// customer's face near the origin.

namespace host {
class Resources;
class Scene;
class SceneObject;
class World;
}  // namespace host

namespace content {

class ShopRoom {
public:
    // Height of the floor below the customer's eyes.
    static constexpr float kFloorY = -1.22f;
    // The depth of the wall behind the customer, the one holding the mirror.
    static constexpr float kMirrorWallZ = 1.45f;

    // Makes the root "Room" and everything in it. The mirror's glass is the child "Mirror",
    // wearing "Material/MirrorGlass"; it gets no reflection here (see the caller). A room mesh
    // the resources do not hold is left out with a log line.
    static host::SceneObject& Build(host::Scene& scene, host::World& world);
    static host::SceneObject* Mirror(host::SceneObject& room);
};

}  // namespace content
