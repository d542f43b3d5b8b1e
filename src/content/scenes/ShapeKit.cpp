/*
 * Finds materials and meshes by path in the world's resources and turns them into drawn child
 * objects. A hit is returned as it stands. A miss is logged, and a substitute is registered at the
 * same path, so callers never have to test for null. Both Shape overloads end in the one that
 * takes a mesh.
 */
#include "content/scenes/ShapeKit.h"

#include "host/Log.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/World.h"

std::shared_ptr<host::Material> ShapeKit::Look(const std::string& path, const host::Vec4& colour,
                                               const char* shader) const {
    if (auto material = world_.resources().Load<host::Material>(path)) return material;
    // The look registers every material the scenes wear: a miss is bad data, said once (the
    // stand-in registered here answers the next lookup).
    world_.log().Write("Resource not found: \"" + path + "\"");
    // Colour and shader count only on a miss, and the first miss decides: a later call for the
    // same path with another colour gets the material registered here.
    auto material = host::Material::Make(path, shader);
    material->SetColor(colour);
    world_.resources().Register<host::Material>(path, material);
    return material;
}

std::shared_ptr<host::Mesh> ShapeKit::Model(const std::string& path) const {
    if (auto mesh = world_.resources().Load<host::Mesh>(path)) return mesh;
    // As for a material: said once, and an empty mesh (drawing nothing) answers from now on.
    world_.log().Write("Resource not found: \"" + path + "\"");
    auto mesh = std::make_shared<host::Mesh>();
    mesh->name = path;
    world_.resources().Register<host::Mesh>(path, mesh);
    return mesh;
}

host::SceneObject& ShapeKit::Shape(host::SceneObject& parent, const std::string& name,
                                   Primitive mesh, const host::Vec3& position,
                                   const host::Vec3& scale,
                                   const std::shared_ptr<host::Material>& look) const {
    // Going through Model means a missing plain mesh still yields a child object, one that draws
    // nothing.
    return Shape(parent, name, Model(mesh == Primitive::Sphere ? "Mesh/Sphere" : "Mesh/Box"),
                 position, scale, look);
}

host::SceneObject& ShapeKit::Shape(host::SceneObject& parent, const std::string& name,
                                   std::shared_ptr<host::Mesh> mesh, const host::Vec3& position,
                                   const host::Vec3& scale,
                                   const std::shared_ptr<host::Material>& look) const {
    host::SceneObject& object = parent.CreateChild(name);
    // Position and scale are local, so a scaled parent scales the part and its offset too.
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    object.AddComponent<host::MeshRenderer>(std::move(mesh), look);
    return object;
}
