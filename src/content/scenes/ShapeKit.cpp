#include "content/scenes/ShapeKit.h"

#include "content/look/PrimitiveMeshes.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/World.h"

std::shared_ptr<host::Material> ShapeKit::Look(const std::string& path, const host::Vec4& colour,
                                               const char* shader) const {
    if (auto material = world_.resources().Load<host::Material>(path)) return material;
    auto material = host::Material::Make(path, shader);
    material->SetColor(colour);
    world_.resources().Register<host::Material>(path, material);
    return material;
}

host::SceneObject& ShapeKit::Shape(host::SceneObject& parent, const std::string& name,
                                   Primitive mesh, const host::Vec3& position,
                                   const host::Vec3& scale,
                                   const std::shared_ptr<host::Material>& look) const {
    host::SceneObject& object = parent.CreateChild(name);
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    const auto shape = mesh == Primitive::Sphere ? PrimitiveMeshes::Sphere(world_, "Mesh/Sphere")
                                                 : PrimitiveMeshes::Box(world_, "Mesh/Box");
    object.AddComponent<host::MeshRenderer>(shape, look);
    return object;
}
