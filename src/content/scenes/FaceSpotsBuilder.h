#pragma once
// Spots on the customer's face that tools touch: the water drops a wash counts, and the
// foam and scratches of free mode (hidden until a tool shows them). Each spot sits on the
// skin the camera sees.

namespace host {
class SceneObject;
}
class ShapeKit;

class FaceSpotsBuilder {
public:
    FaceSpotsBuilder() = delete;

    // Returns the drops' parent.
    static host::SceneObject& WaterDrops(host::SceneObject& customer, const ShapeKit& kit);
    static void FreeModePatches(host::SceneObject& customer, const ShapeKit& kit);
};
