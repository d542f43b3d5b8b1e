#include "content/scenes/WaitingManBuilder.h"

#include <string>

#include "content/scenes/ShapeKit.h"
#include "host/Log.h"
#include "host/Material.h"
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
    waiting.SetLocalPosition({-0.62f, -0.08f, 1.05f});
    waiting.SetLocalEulerAngles({0.0f, 165.0f, 0.0f});
    host::SceneObject& head = waiting.CreateChild("Head");
    head.AddComponent<host::MeshRenderer>(kit.Model("Mesh/Head"), skin);
    host::SceneObject& eyes = head.CreateChild("Eyes");
    host::Renderer* eyeRenderer = nullptr;
    if (const auto eyeMesh = kit.world().resources().Load<host::Mesh>("Mesh/Eyes"))
        eyeRenderer = &eyes.AddComponent<host::MeshRenderer>(eyeMesh, skin);
    // His body, the bench and the paper are the look's vertex-coloured models.
    host::Resources& resources = kit.world().resources();
    const auto room = resources.Load<host::Material>("Material/Room");
    auto put = [&](host::SceneObject& parent, const char* name, const std::string& path,
                   const host::Vec3& position, float scale = 1.0f) {
        const auto mesh = resources.Load<host::Mesh>(path);
        if (!mesh || !room) {
            kit.world().log().Write("WaitingMan: no mesh " + path + " or Material/Room");
            return;
        }
        host::SceneObject& part = parent.CreateChild(name);
        part.SetLocalPosition(position);
        part.SetLocalScale(host::Vec3(scale));
        part.AddComponent<host::MeshRenderer>(mesh, room);
    };
    put(waiting, "Body", "Mesh/Torso", host::Vec3(0.0f));
    // Held open below his chin, so his face still shows over it.
    // A tabloid rather than a broadsheet: he stays a person, not a paper with a head.
    put(waiting, "Newspaper", "Mesh/Newspaper", {0.0f, -0.06f, 0.0f}, 0.72f);
    put(waiting, "Bench", "Mesh/Room/Bench", {0.0f, -1.14f, 0.02f});
    auto& man = head.AddComponent<NewsPaperManFace>();
    man.eyeRederer = eyeRenderer;
    // Levels that have no one waiting hide the whole man, not just his paper.
    man.manNewspaper = &waiting;
}
