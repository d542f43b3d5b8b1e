/*
 * Parses the recipe JSON in two steps: the named shapes become tables with one edit per region,
 * then each target copies the table of the shape it names. A faulty shape is left out of the map,
 * so the targets that use it are refused too, each with its own error line. Load reads the asset
 * and passes the collected errors to the log. Afterwards the recipes are only read, through all,
 * Find and EditFor.
 */
#include "content/levels/TargetRecipes.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "content/levels/JsonText.h"
#include "content/look/StyleCatalog.h"
#include "host/Log.h"
#include "host/Resources.h"

namespace content {
namespace {

using Json = nlohmann::json;

std::optional<PieceEdit> EditFromName(std::string_view name) {
    if (name == "long") return PieceEdit::Long;
    if (name == "short") return PieceEdit::Short;
    if (name == "remove") return PieceEdit::Remove;
    return std::nullopt;
}

std::optional<TargetRecipe::Kind> KindFromName(std::string_view name) {
    if (name == "cut") return TargetRecipe::Kind::Cut;
    if (name == "wash") return TargetRecipe::Kind::Wash;
    if (name == "hairTools") return TargetRecipe::Kind::HairTools;
    return std::nullopt;
}

using Edits = std::array<PieceEdit, FaceRegions::kCount>;

// One shape's edits: the default for every region, then the regions it names.
std::optional<Edits> ReadShape(const std::string& name, const Json& shape,
                               std::vector<std::string>& errors) {
    if (!shape.is_object()) {
        errors.push_back("shape " + name + ": not an object");
        return std::nullopt;
    }
    Edits edits;
    // Regions a shape does not mention stay long when it has no default. With "default": "remove"
    // and "chin": "short", slot 2 becomes Short and the other ten Remove.
    edits.fill(PieceEdit::Long);
    // The default is applied ahead of the loop because the keys come sorted: "cheeks" and "chin"
    // precede "default", and a fill at that point would wipe out their edits.
    if (auto it = shape.find("default"); it != shape.end()) {
        const auto edit = it->is_string() ? EditFromName(it->get<std::string>()) : std::nullopt;
        if (!edit) {
            errors.push_back("shape " + name + ": bad default");
            return std::nullopt;
        }
        edits.fill(*edit);
    }
    for (const auto& [key, value] : shape.items()) {
        if (key == "default") continue;
        const auto region = FaceRegions::FromName(key);
        const auto edit = value.is_string() ? EditFromName(value.get<std::string>()) : std::nullopt;
        // FromName also knows "none", whose index of 11 lies one past the end of the table, so it
        // has to be refused before the write below.
        if (!region || *region == FaceRegion::None || !edit) {
            errors.push_back("shape " + name + ": bad entry " + key);
            return std::nullopt;
        }
        edits[static_cast<size_t>(*region)] = *edit;
    }
    return edits;
}

}  // namespace

// None has no slot in edits, so it is answered before indexing: a piece standing outside the beard
// and scalp regions is removed.
PieceEdit TargetRecipe::EditFor(FaceRegion region) const {
    return region == FaceRegion::None ? PieceEdit::Remove : edits[static_cast<size_t>(region)];
}

TargetRecipes TargetRecipes::Parse(std::string_view json, std::vector<std::string>& errors) {
    TargetRecipes out;
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back("recipes: not a JSON object");
        return out;
    }
    std::map<std::string, Edits> shapes;
    // Missing shapes are not reported here; each target then fails its own shape lookup.
    if (auto it = root.find("shapes"); it != root.end() && it->is_object())
        for (const auto& [name, shape] : it->items())
            if (auto edits = ReadShape(name, shape, errors)) shapes[name] = *edits;

    const auto targets = root.find("targets");
    if (targets == root.end() || !targets->is_object()) {
        errors.push_back("recipes: no targets");
        return out;
    }
    // nlohmann's object keeps its keys sorted, so the recipes come out in tag order.
    for (auto it = targets->begin(); it != targets->end(); ++it) {
        const std::string& tag = it.key();
        const Json& entry = it.value();
        TargetRecipe r;
        r.tag = tag;
        r.style = JsonText(entry, "style");
        r.shape = JsonText(entry, "shape");
        const std::string kind = JsonText(entry, "kind");
        // A kind that is absent or not text reads as empty and means Cut. A misspelt one, such as
        // "Wash" with a capital, gives no value and the target is refused.
        const auto parsedKind = kind.empty() ? TargetRecipe::Kind::Cut : KindFromName(kind);
        const auto shape = shapes.find(r.shape);
        if (!StyleCatalog::Find(r.style) || shape == shapes.end() || !parsedKind) {
            errors.push_back("target " + tag + ": unknown style, shape or kind");
            continue;
        }
        r.kind = *parsedKind;
        // The table is copied, so a recipe does not depend on the shapes map, which ends with this
        // call.
        r.edits = shape->second;
        out.recipes_.push_back(std::move(r));
    }
    return out;
}

TargetRecipes TargetRecipes::Load(const host::Resources& resources, host::Log& log) {
    const auto text = resources.LoadText("recipes.json");
    if (!text) return {};
    std::vector<std::string> errors;
    TargetRecipes recipes = Parse(*text, errors);
    // Errors do not empty the result: the entries that parsed are still returned.
    for (const std::string& e : errors) log.Write("recipes.json: " + e);
    return recipes;
}

// The pointer leads into this object's own list, so it must not outlive it. Tags are unique, being
// keys of one JSON object, and an unknown tag gives null.
const TargetRecipe* TargetRecipes::Find(std::string_view tag) const {
    for (const TargetRecipe& r : recipes_)
        if (r.tag == tag) return &r;
    return nullptr;
}

}  // namespace content
