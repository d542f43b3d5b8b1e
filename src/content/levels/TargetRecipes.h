#pragma once
// The edit recipes behind the target shapes (assets/recipes.json). A shape says, per face or
// scalp region, whether its pieces stay long, are trimmed short or are removed; a target
// names its style (or hair model), its shape and its kind:
//   "cut"        scored against the target file;
//   "wash"       scored by the wash steps; its file and picture show the beard being washed
//                (for levels up to 25 the beard the cut left, rebuilt);
//   "hairTools"  scored by the hair-tool controller (scenes "HairCut", "HairCutScissor");
//                its file is written all the same so every task finds one.
//
//   { "shapes":  { "<shape>": { "default": "remove", "<region>": "long" | "short" | "remove" } },
//     "targets": { "<tag>": { "style": "<style>", "shape": "<shape>", "kind": "cut" } } }
//
// The tag is the file name under "Targets/" (for example "L01_BeardCut").

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/look/FaceRegions.h"

namespace host {
class Log;
class Resources;
}  // namespace host

namespace content {

enum class PieceEdit { Long, Short, Remove };

struct TargetRecipe {
    enum class Kind { Cut, Wash, HairTools };

    std::string tag;
    std::string style;
    std::string shape;
    Kind kind = Kind::Cut;
    std::array<PieceEdit, FaceRegions::kCount> edits{};

    PieceEdit EditFor(FaceRegion region) const;
};

class TargetRecipes {
public:
    // Reads the recipe file. Each problem (bad JSON, unknown shape, style, region or edit)
    // adds a line to `errors` naming the entry, and that entry is left out.
    static TargetRecipes Parse(std::string_view json, std::vector<std::string>& errors);
    // "recipes.json" from the asset folder; problems go to the log. Empty when missing.
    static TargetRecipes Load(const host::Resources& resources, host::Log& log);

    // In tag order.
    const std::vector<TargetRecipe>& all() const { return recipes_; }
    const TargetRecipe* Find(std::string_view tag) const;

private:
    std::vector<TargetRecipe> recipes_;
};

}  // namespace content
