#pragma once
// Writes the target-shape files the way a designer would: take the style's beard (or hair),
// name its pieces with the renaming command, remove and trim pieces region by region as the
// recipe says, then let the file command write the standing pieces. The file command never
// overwrites a file, so a regeneration writes into a fresh folder and moves the files over.

#include <filesystem>
#include <string>
#include <vector>

#include "content/levels/TargetRecipes.h"
#include "host/World.h"

namespace host {
class Material;
class SceneObject;
}  // namespace host

namespace content {

class TargetAuthoring {
public:
    // `world` must hold the styles' templates and materials (Look::RegisterModels) and an
    // active scene to build them in (see Prepare).
    explicit TargetAuthoring(host::World& world) : world_(world) {}

    // An empty active scene and the models, in a world made for authoring.
    static void Prepare(host::World& world);

    // Removes and trims the pieces under `root` by the region each stands in.
    static void Apply(const TargetRecipe& recipe, host::SceneObject& root,
                      const std::shared_ptr<host::Material>& shortMaterial);

    // Writes "<tag>.txt" into `folder` (which must exist). False, with a line in `errors`,
    // when the style is missing or the file was not written.
    bool Write(const TargetRecipe& recipe, const std::filesystem::path& folder,
               std::vector<std::string>& errors);
    bool WriteAll(const TargetRecipes& recipes, const std::filesystem::path& folder,
                  std::vector<std::string>& errors);
    // Leaves `targets` holding exactly the files of `recipes`, freshly written.
    bool Regenerate(const TargetRecipes& recipes, const std::filesystem::path& targets,
                    std::vector<std::string>& errors);

private:
    host::World& world_;
};

}  // namespace content
