#pragma once
// Materials, meshes and simple shaped parts for the gameplay scene's builders: the look's
// material or mesh at its path (a missing one is logged), and a child object drawn with it or
// with a plain mesh.

#include <memory>
#include <string>

#include "host/Math.h"

namespace host {
class Material;
class Mesh;
class SceneObject;
class World;
}  // namespace host

// The gameplay scene's own colours, shared by the parts that wear them.
namespace GameplayColours {
inline const host::Vec4 kSkin{0.96f, 0.78f, 0.64f, 1.0f};
inline const host::Vec4 kBeardBrown{0.29f, 0.19f, 0.12f, 1.0f};
inline const host::Vec4 kHairBrown{0.2f, 0.13f, 0.08f, 1.0f};
}  // namespace GameplayColours

class ShapeKit {
public:
    explicit ShapeKit(host::World& world) : world_(world) {}

    host::World& world() const { return world_; }

    // The material at `path`. A miss is logged ("Resource not found: ...") and answered with a
    // stand-in of `colour`, registered there so the miss is said once.
    std::shared_ptr<host::Material> Look(const std::string& path, const host::Vec4& colour,
                                         const char* shader = "Lit") const;
    // The plain meshes a part can be drawn with: the look's "Mesh/Sphere" and "Mesh/Box".
    enum class Primitive { Sphere, Box };
    // A child of `parent` drawn with that mesh.
    host::SceneObject& Shape(host::SceneObject& parent, const std::string& name, Primitive mesh,
                             const host::Vec3& position, const host::Vec3& scale,
                             const std::shared_ptr<host::Material>& look) const;
    // The look's mesh at `path`. A miss is logged and answered with an empty mesh, drawing
    // nothing, registered there so the miss is said once.
    std::shared_ptr<host::Mesh> Model(const std::string& path) const;
    // A child of `parent` drawn with `mesh`.
    host::SceneObject& Shape(host::SceneObject& parent, const std::string& name,
                             std::shared_ptr<host::Mesh> mesh, const host::Vec3& position,
                             const host::Vec3& scale,
                             const std::shared_ptr<host::Material>& look) const;

private:
    host::World& world_;
};
