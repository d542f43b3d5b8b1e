#pragma once
// The barber's room of a gameplay scene: floor, striped wall, the mirror that shows the back
// of the customer's head, the chair, and the lights.

namespace host {
class Scene;
}
class ShapeKit;

class RoomBuilder {
public:
    RoomBuilder() = delete;

    static void Build(host::Scene& scene, const ShapeKit& kit);
};
