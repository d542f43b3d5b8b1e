#pragma once
// The customer's face look shared by the customer and the man waiting with his newspaper:
// the face number stored for the next customer, its material, and the level that keeps the
// scene's own faces.

#include <memory>

namespace host {
class Material;
class Renderer;
class SceneObject;
class World;
}  // namespace host

class FaceMaterial {
public:
    FaceMaterial() = delete;

    // Level 1 wears the faces the scene was authored with.
    static bool KeepsSceneFaces();
    // The face number stored for the next customer (1 when none is stored).
    static int StoredFace(host::World& world);
    // Face n's material; null, with a log line, when the resources hold none.
    static std::shared_ptr<host::Material> Load(host::World& world, int face);
    // Puts the material on the head's own renderer and on the eyes. A missing material
    // leaves both as they are rather than stripping the face.
    static void Wear(host::SceneObject& head, host::Renderer* eyes,
                     const std::shared_ptr<host::Material>& material);
};
