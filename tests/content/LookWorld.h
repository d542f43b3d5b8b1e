#pragma once
// One world with the whole look registered, shared by the content tests: building the look
// takes a good fraction of a second, and every test only reads it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/Assets.h"
#include "content/look/MaterialLibrary.h"
#include "content/look/MeshFactory.h"
#include "host/World.h"

class LookWorld {
public:
    // The asset folder of the source tree (ctest passes it in QV_ASSET_DIR).
    static std::filesystem::path AssetDir() {
        const char* dir = std::getenv("QV_ASSET_DIR");
        if (!dir || !*dir) ADD_FAILURE() << "QV_ASSET_DIR is not set; run the tests through ctest";
        return dir ? std::filesystem::path(dir) : std::filesystem::path();
    }

    // A world with an active scene and everything RegisterLook makes.
    static host::World& Get() {
        static host::World world;
        static const bool ready = [] {
            world.resources().SetAssetRoot(AssetDir());
            world.RegisterScene("Look", [](host::Scene&, host::World&) {});
            world.LoadSceneNow("Look");
            content::RegisterLook(world);
            return true;
        }();
        EXPECT_TRUE(ready);
        return world;
    }

    // The look's meshes and materials in `world`, as the game registers them: what the scene
    // builders load by path, without the piece templates, sounds and pictures that take the
    // look its time (scenes stand in for the templates; tests that need them register it all).
    static void RegisterModels(host::World& world) {
        for (const auto& [path, mesh] : content::MeshFactory::MakeAll())
            world.resources().Register(path, mesh);
        content::MaterialLibrary::Register(world.resources());
    }
};
