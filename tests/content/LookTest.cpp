/*
 * Checks that the registered look answers every path listed here and that a model's pieces draw
 * the lock mesh that goes with their style. Both tests borrow the one world from LookWorld::Get(),
 * so whichever runs first sets off the registration and the other finds it done. The first test
 * only loads by path. The second also puts models into the shared scene and takes each out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/LookWorld.h"
#include "content/look/MaterialLibrary.h"
#include "content/sound/SoundLibrary.h"
#include "content/look/StyleCatalog.h"
#include "host/AudioClip.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/Template.h"
#include "host/World.h"

namespace {

// The paths the game's components and scenes load by name.
TEST(Look, EveryPathTheGameLoadsResolves) {
    host::Resources& r = LookWorld::Get().resources();
    // The name has a space before the number: n = 1 loads "Material/Face 1".
    for (int n = 1; n <= 3; ++n)
        EXPECT_NE(r.Load<host::Material>("Material/Face " + std::to_string(n)), nullptr);
    for (const char* style : {"Small_Beard", "Medium_Beard", "Full_Beard", "Long_Beard"}) {
        // Each beard style is asked for in two folders under the same name, so a style added to
        // only one of them fails here.
        EXPECT_NE(r.Load<host::Template>(std::string("BeardStyles/") + style), nullptr) << style;
        EXPECT_NE(r.Load<host::Template>(std::string("BeardStylesWithoutCollider/") + style),
                  nullptr)
            << style;
    }
    EXPECT_NE(r.Load<host::Template>("Hair/Long_Hair"), nullptr);
    EXPECT_NE(r.Load<host::Template>("Hair/Classic_Hair"), nullptr);
    // These paths come from the sound library's own list, so a tool sound added there is checked
    // without a change here.
    for (const char* path : content::SoundLibrary::kToolSoundOrder)
        EXPECT_NE(r.Load<host::AudioClip>(path), nullptr);
    for (const char* path :
         {"Sound/Cry", "Sound/Win", "Sound/Lose", "Sound/CoinAdd", "Sound/CoinRemove",
          "Sound/TimerTick", "Sound/Music 1", "Sound/Music 2", "Sound/Music 3"})
        EXPECT_NE(r.Load<host::AudioClip>(path), nullptr) << path;
    for (const char* path :
         {"Mesh/Head", "Mesh/Eyes", "Mesh/Tuft", "Mesh/Cloth", "Mesh/Room/Chair",
          "Mesh/Room/Floor", "Mesh/Room/Wall", "Mesh/Room/MirrorFrame", "Mesh/Sphere", "Mesh/Box",
          "Mesh/Torso", "Mesh/Newspaper", "Mesh/WaterDrop"})
        EXPECT_NE(r.Load<host::Mesh>(path), nullptr) << path;
    // What the styles' pieces are drawn and trimmed with.
    for (const content::PieceStyle& s : content::StyleCatalog::All()) {
        EXPECT_NE(r.Load<host::Material>(s.longMaterial), nullptr) << s.name;
        EXPECT_NE(r.Load<host::Material>(s.shortMaterial), nullptr) << s.name;
    }
}

// Beards draw tufts; each hair model draws the lock of its own cut.
TEST(Look, EachStylesPiecesDrawItsLock) {
    host::World& world = LookWorld::Get();
    const std::pair<const char*, const char*> styles[] = {{"BeardStyles/Full_Beard", "Mesh/Tuft"},
                                                          {"Hair/Long_Hair", "Mesh/Lock/Long"},
                                                          {"Hair/Classic_Hair", "Mesh/Lock/Classic"}};
    for (const auto& [style, lock] : styles) {
        SCOPED_TRACE(style);
        const auto model = world.resources().Load<host::Template>(style);
        // A fatal check, since the template is dereferenced to instantiate it.
        ASSERT_NE(model, nullptr);
        host::SceneObject& root = world.Instantiate(*model);
        ASSERT_GT(root.childCount(), 0u);
        const auto* renderer = root.child(0).GetComponent<host::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // Load returns a shared pointer, so this compares identity: the piece must use the
        // registered mesh itself, not an equal copy. The first child speaks for the style.
        EXPECT_EQ(renderer->mesh(), world.resources().Load<host::Mesh>(lock));
        // The world outlives this test, so each model is removed before the next is made.
        world.Destroy(root);
    }
}

}  // namespace
