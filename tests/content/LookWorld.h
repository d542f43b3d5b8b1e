#pragma once
// One world with the whole look registered, shared by the content tests: building the look
// takes a good fraction of a second, and every test only reads it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/Assets.h"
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
};
