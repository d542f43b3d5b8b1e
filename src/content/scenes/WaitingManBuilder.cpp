#include "content/scenes/WaitingManBuilder.h"

#include <string>

#include "content/look/PrimitiveMeshes.h"
#include "content/scenes/ShapeKit.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/Resources.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "presentation/NewsPaperManFace.h"

void WaitingManBuilder::Build(host::Scene& scene, const ShapeKit& kit,
                              const std::shared_ptr<host::Material>& skin) {
    // The next customer sits on a bench by the far wall, left of the chair, reading his
    // newspaper; he is made like the customer, turned to face the camera.
    host::SceneObject& waiting = scene.CreateRoot("WaitingMan");
    waiting.SetLocalPosition({-0.62f, -0.02f, 1.05f});
    waiting.SetLocalEulerAngles({0.0f, 165.0f, 0.0f});
    host::SceneObject& head = waiting.CreateChild("Head");
    head.AddComponent<host::MeshRenderer>(PrimitiveMeshes::Head(kit.world(), "Mesh/Head"), skin);
    host::SceneObject& eyes = head.CreateChild("Eyes");
    host::Renderer* eyeRenderer = nullptr;
    if (const auto eyeMesh = kit.world().resources().Load<host::Mesh>("Mesh/Eyes"))
        eyeRenderer = &eyes.AddComponent<host::MeshRenderer>(eyeMesh, skin);
    const auto shirt = kit.Look("Material/WaitingShirt", {0.32f, 0.46f, 0.62f, 1.0f});
    const auto trousers = kit.Look("Material/WaitingTrousers", {0.22f, 0.22f, 0.28f, 1.0f});
    const auto wood = kit.Look("Material/Bench", {0.45f, 0.28f, 0.16f, 1.0f});
    kit.Shape(waiting, "Neck", "Mesh/Cylinder", {0.0f, -0.13f, -0.01f}, {0.06f, 0.05f, 0.06f},
              skin);
    kit.Shape(waiting, "Body", "Mesh/Cylinder", {0.0f, -0.48f, 0.0f}, {0.26f, 0.36f, 0.16f}, shirt);
    kit.Shape(waiting, "Lap", "Mesh/Box", {0.0f, -0.5f, 0.12f}, {0.24f, 0.09f, 0.26f}, trousers);
    kit.Shape(waiting, "Bench", "Mesh/Box", {0.0f, -0.57f, 0.02f}, {0.7f, 0.05f, 0.34f}, wood);
    // Held open below his chin, so his face still shows over it; a dark headline and columns.
    const auto paperLook = kit.Look("Material/Newspaper", {0.92f, 0.9f, 0.84f, 1.0f});
    const auto ink = kit.Look("Material/NewspaperInk", {0.25f, 0.25f, 0.27f, 1.0f});
    host::SceneObject& paper = kit.Shape(waiting, "Newspaper", "Mesh/Box", {0.0f, -0.29f, 0.16f},
                                         {0.32f, 0.22f, 0.008f}, paperLook);
    paper.SetLocalEulerAngles({-12.0f, 0.0f, 0.0f});
    // Children of the paper are in its unit space: a headline and three columns of print.
    kit.Shape(paper, "Headline", "Mesh/Box", {0.0f, 0.3f, 0.7f}, {0.8f, 0.12f, 0.5f}, ink);
    for (int column = 0; column < 3; ++column)
        kit.Shape(paper, "Column" + std::to_string(column), "Mesh/Box",
                  {-0.28f + 0.28f * static_cast<float>(column), -0.12f, 0.7f}, {0.2f, 0.5f, 0.5f},
                  ink);
    auto& man = head.AddComponent<NewsPaperManFace>();
    man.eyeRederer = eyeRenderer;
    // Levels that have no one waiting hide the whole man, not just his paper.
    man.manNewspaper = &waiting;
}
