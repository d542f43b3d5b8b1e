#pragma once
// The game's look in one place: meshes, materials, beard styles, hair models, sounds and goal
// pictures, made by code and registered in the resources under the paths of Assets.h. The
// meshes are made once, when the Look is constructed; each style's layout (and the skin
// sampling behind them all) the first time something asks for it: a piece template being
// placed, a goal picture being painted.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/look/MeshFactory.h"
#include "content/look/PieceLayout.h"

namespace host {
class Log;
class Resources;
}  // namespace host

namespace content {

class Look {
public:
    Look();

    // Meshes, materials, beard-style and hair-model templates.
    void RegisterModels(host::Resources& resources) const;
    void RegisterSounds(host::Resources& resources) const;
    // A picture for every task of "levels.json", drawn from the task's target file and the
    // style its recipe ("recipes.json") names. A task whose file or recipe is missing gets the
    // bare face and a log line.
    void RegisterGoalPictures(host::Resources& resources, host::Log& log) const;

    const MeshFactory::MeshMap& meshes() const { return meshes_; }
    // Null for a name that is not a style or hair model.
    std::shared_ptr<const std::vector<PiecePlacement>> LayoutOf(std::string_view style) const;

private:
    class Layouts;

    // The made mesh at `path` (null, after an assert, for one the factory does not make).
    std::shared_ptr<host::Mesh> MeshAt(const std::string& path) const;

    MeshFactory::MeshMap meshes_;
    // Shared with the templates and pictures, which outlive the Look.
    std::shared_ptr<Layouts> layouts_;
};

}  // namespace content
