/*
 * Assembles the head, eyes and cloth under the customer's object. One skin material runs through
 * the whole build: the head wears it, the eyes wear it when their mesh is registered, and the
 * caller gets it back to dress others in the same skin. Eyes and cloth each use a registered mesh
 * if there is one and otherwise fall back to simple spheres, so a scene can be built without those
 * models.
 */
#include "content/scenes/CustomerBuilder.h"

#include "content/look/HeadShape.h"
#include "content/scenes/ShapeKit.h"
#include "core/Tags.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/SkinnedMeshRenderer.h"
#include "host/World.h"
#include "presentation/EyeAnimation.h"
#include "presentation/Face.h"
#include "tools/Cloth.h"

namespace {

// Returns the renderer that the face component will hold: the single eye mesh's, or in the
// fallback the left eye's.
host::Renderer* BuildEyes(host::SceneObject& head, const ShapeKit& kit,
                          const std::shared_ptr<host::Material>& skin) {
    host::SceneObject& eyes = head.CreateChild("Eyes");
    if (const auto eyeMesh = kit.world().resources().Load<host::Mesh>("Mesh/Eyes")) {
        // The look's eyes wear the face material, like the head.
        return &eyes.AddComponent<host::MeshRenderer>(eyeMesh, skin);
    }
    const auto eyeLook = kit.Look("Material/Eye", {0.15f, 0.1f, 0.08f, 1.0f});
    host::Renderer* first = nullptr;
    for (float side : {-1.0f, 1.0f}) {
        // Each centre lies half of kEyeRadius behind kEyeZ, since the face looks toward +Z.
        host::SceneObject& eye =
            kit.Shape(eyes, side < 0.0f ? "EyeLeft" : "EyeRight", ShapeKit::Primitive::Sphere,
                      {content::HeadShape::kEyeX * side, content::HeadShape::kEyeY,
                       content::HeadShape::kEyeZ - 0.5f * content::HeadShape::kEyeRadius},
                      host::Vec3(content::HeadShape::kEyeRadius), eyeLook);
        // Side -1 comes first, so this keeps the left eye and the right one is not reported.
        if (!first) first = eye.GetComponent<host::Renderer>();
    }
    return first;
}

void BuildCloth(host::SceneObject& customer, const ShapeKit& kit) {
    // The towel cloth over the shoulders takes a random colour.
    const auto clothLook = host::Material::Make("Material/Cloth", "Lit");
    host::SceneObject* cloth = nullptr;
    if (const auto clothMesh = kit.world().resources().Load<host::Mesh>("Mesh/Cloth")) {
        cloth = &customer.CreateChild("Cloth");
        cloth->AddComponent<host::MeshRenderer>(clothMesh, clothLook);
    } else {
        cloth = &kit.Shape(customer, "Cloth", ShapeKit::Primitive::Sphere, {0.0f, -0.24f, -0.03f},
                           {0.21f, 0.08f, 0.16f}, clothLook);
    }
    auto& clothColour = cloth->AddComponent<Cloth>();
    // The renderer and the Cloth component are given the same material, so a colour set through
    // mat shows on the mesh.
    clothColour.mat = clothLook;
    clothColour.allcolor = {{0.2f, 0.45f, 0.7f, 1.0f},
                            {0.85f, 0.85f, 0.88f, 1.0f},
                            {0.3f, 0.6f, 0.4f, 1.0f},
                            {0.75f, 0.3f, 0.3f, 1.0f}};
}

}  // namespace

CustomerBuilder::Result CustomerBuilder::Build(host::SceneObject& customer, const ShapeKit& kit,
                                               bool bearded) {
    host::SceneObject& head = customer.CreateChild("Head");
    head.SetTag(Tags::player);
    const auto skin = kit.Look("Material/Face 1", GameplayColours::kSkin);
    // Neither of these two is worn by this customer and both results are dropped; the calls matter
    // only for what the kit does with the names.
    kit.Look("Material/Face 2", {0.84f, 0.62f, 0.45f, 1.0f});
    kit.Look("Material/Face 3", {0.58f, 0.40f, 0.28f, 1.0f});
    head.AddComponent<host::SkinnedMeshRenderer>(
        kit.Model(bearded ? "Mesh/Head Stubble" : "Mesh/Head"), skin);
    head.AddComponent<EyeAnimation>();
    // The eyes come before the Face component because it needs their renderer.
    host::Renderer* eyeRenderer = BuildEyes(head, kit, skin);
    head.AddComponent<Face>().eyeRederer = eyeRenderer;
    BuildCloth(customer, kit);
    return {&head, skin};
}
