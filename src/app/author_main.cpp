// quenvale-author: rewrites the target-shape files from the recipes.
//
//   quenvale-author [--assets DIR] [--pictures DIR]
//
// Builds each recipe's style, edits it as the recipe says and writes the standing pieces with
// the game's own authoring commands into DIR/Targets (DIR defaults to $QV_ASSET_DIR, else the
// source tree's assets folder). With --pictures it also saves every goal picture as a PNG for
// review.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/pictures/GoalPictures.h"
#include "content/Look.h"
#include "content/levels/TargetAuthoring.h"
#include "content/levels/TargetRecipes.h"
#include "host/Sprite.h"
#include "host/World.h"

namespace {

namespace fs = std::filesystem;

const char* const kUsage =
    "usage: quenvale-author [--assets DIR] [--pictures DIR]\n"
    "  rewrites DIR/Targets (DIR: --assets, else $QV_ASSET_DIR, else the source tree's assets)\n"
    "  from DIR/recipes.json and DIR/levels.json\n"
    "  --pictures DIR  also saves every goal picture there as a PNG for review\n"
    "exit status: 0 written, 1 a recipe or the level table is wrong, 2 a wrong command line\n";

// Prints every message to stderr and returns 1, the status main ends with for any failure other
// than a wrong command line.
int Fail(const std::vector<std::string>& errors) {
    for (const std::string& e : errors) std::fprintf(stderr, "quenvale-author: %s\n", e.c_str());
    return 1;
}

// Every task of the level table must find its recipe, or the game would log a missing file.
std::vector<std::string> MissingRecipes(const std::string& levels,
                                        const content::TargetRecipes& recipes) {
    std::vector<std::string> missing;
    for (const auto& task : content::GoalPictures::ReadTasks(levels)) {
        // The tag is the last part of the target path: Targets/L07_X is looked up as L07_X. The
        // error keeps the full path.
        const std::string tag = fs::path(task.targetPath).filename().string();
        if (!recipes.Find(tag)) missing.push_back("no recipe for " + task.targetPath);
    }
    return missing;
}

// Sprites are loaded by path, so RegisterGoalPictures must have run on this world first. Stops at
// the first PNG that cannot be written, leaving the earlier ones on disk.
bool SavePictures(host::World& world, const std::string& levels, const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Textures hold the bottom row first while PNG rows run from the top. The flag is global to
    // stb, so it holds for every later write.
    stbi_flip_vertically_on_write(1);
    std::set<std::string> saved;
    for (const auto& task : content::GoalPictures::ReadTasks(levels)) {
        const auto sprite = world.resources().Load<host::Sprite>(task.spritePath);
        // The insert comes last in the test, so a sprite without a texture is not counted, and
        // tasks sharing one sprite path write a single file.
        if (!sprite || !sprite->texture || !saved.insert(task.spritePath).second) continue;
        const host::Texture& t = *sprite->texture;
        const fs::path file = folder / (fs::path(task.spritePath).filename().string() + ".png");
        // The last argument is the row stride in bytes for tightly packed rows: 256 pixels of 4
        // channels make 1024.
        if (!stbi_write_png(file.string().c_str(), t.width(), t.height(), t.channels(),
                            t.pixels().data(), t.width() * t.channels()))
            return false;
    }
    std::printf("saved %zu goal pictures to %s\n", saved.size(), folder.string().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* env = std::getenv("QV_ASSET_DIR");
#ifdef QV_DEFAULT_ASSET_DIR
    const fs::path fallback = QV_DEFAULT_ASSET_DIR;
#else
    const fs::path fallback = "assets";
#endif
    fs::path assets = env && *env ? fs::path(env) : fallback;
    fs::path pictures;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option given last without its value fails this test and ends in the unknown-option
        // branch, with status 2.
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--pictures" && i + 1 < argc) {
            pictures = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::printf("%s", kUsage);
            return 0;
        } else {
            std::fprintf(stderr, "quenvale-author: unknown option %s\n%s", argv[i], kUsage);
            return 2;
        }
    }

    host::World world;
    world.resources().SetAssetRoot(assets);
    const auto recipesText = world.resources().LoadText("recipes.json");
    const auto levels = world.resources().LoadText("levels.json");
    if (!recipesText || !levels)
        return Fail({"no recipes.json or levels.json in " + assets.string()});

    std::vector<std::string> errors;
    const content::TargetRecipes recipes = content::TargetRecipes::Parse(*recipesText, errors);
    // Recipe parse errors and missing recipes gather in one list, so a single run reports them all
    // before any target file is written.
    for (std::string& m : MissingRecipes(*levels, recipes)) errors.push_back(std::move(m));
    if (!errors.empty()) return Fail(errors);

    content::TargetAuthoring::Prepare(world);
    content::TargetAuthoring authoring(world);
    if (!authoring.Regenerate(recipes, assets / "Targets", errors)) return Fail(errors);
    std::printf("wrote %zu target files to %s\n", recipes.all().size(),
                (assets / "Targets").string().c_str());

    // Goal pictures are drawn from the target files, so they are registered only after Regenerate
    // has rewritten those.
    if (!pictures.empty()) {
        // This Look is a temporary: the callbacks it hands to the pictures share ownership of its
        // meshes and layouts, which therefore outlast this statement.
        content::Look().RegisterGoalPictures(world.resources(), world.log());
        if (!SavePictures(world, *levels, pictures)) return Fail({"cannot save the pictures"});
    }
    return 0;
}
