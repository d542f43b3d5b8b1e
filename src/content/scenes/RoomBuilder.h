#pragma once
// The barber's room of a gameplay scene (content::ShopRoom) with its mirror made live: it
// shows the room and the back of the customer's head.

namespace host {
class Scene;
}
class ShapeKit;

class RoomBuilder {
public:
    RoomBuilder() = delete;

    static void Build(host::Scene& scene, const ShapeKit& kit);
};
