#include "content/pictures/GoalPictures.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>

#include "content/levels/JsonText.h"
#include "content/levels/TargetRecipes.h"
#include "core/TargetShape.h"
#include "host/Log.h"
#include "host/Material.h"
#include "host/Resources.h"
#include "host/Sprite.h"

namespace content {
namespace {

using host::Vec3;

// Rows of a goal picture drawn at a time.
constexpr int kBandRows = 16;

// For a style whose materials are not registered.
const Vec3 kLongColor(0.24f, 0.16f, 0.11f);
const Vec3 kShortColor(0.45f, 0.34f, 0.26f);

Vec3 ColourOf(const host::Resources& resources, const std::string& material, const Vec3& otherwise) {
    const auto m = resources.Load<host::Material>(material);
    return m ? Vec3(m->color()) : otherwise;
}

std::string TagOf(const std::string& targetPath) {
    const auto slash = targetPath.rfind('/');
    return slash == std::string::npos ? targetPath : targetPath.substr(slash + 1);
}

}  // namespace

// The renderer every picture is painted by, set up when the first is painted.
class GoalPictures::Studio {
public:
    explicit Studio(RendererMaker make) : make_(std::move(make)) {}

    GoalPictureRenderer& renderer() {
        if (!renderer_) renderer_.emplace(make_());
        return *renderer_;
    }
    // A share of the set-up: the renderer made (its canvas cleared), then the bare face drawn
    // a hundred triangles at a time (the backend preparing a scene does as many shares a
    // frame as its time allows).
    bool SetUpInShares() {
        if (!renderer_) {
            renderer_.emplace(make_());
            return false;
        }
        return renderer_->DrawBare(kTrianglesAShare);
    }

private:
    static constexpr size_t kTrianglesAShare = 100;

    RendererMaker make_;
    std::optional<GoalPictureRenderer> renderer_;
};

GoalPictures::GoalPictures(RendererMaker makeRenderer, LayoutLookup layouts, LayoutInShares layOut)
    : studio_(std::make_shared<Studio>(std::move(makeRenderer))),
      layouts_(std::move(layouts)),
      layOut_(std::move(layOut)) {}

std::vector<GoalPictures::Task> GoalPictures::ReadTasks(std::string_view levelsJson) {
    std::vector<Task> out;
    const auto root = nlohmann::json::parse(levelsJson.begin(), levelsJson.end(), nullptr, false);
    if (root.is_discarded() || !root.contains("levels") || !root["levels"].is_array()) return out;
    for (const auto& level : root["levels"]) {
        if (!level.is_object() || !level.contains("allTask") || !level["allTask"].is_array())
            continue;
        for (const auto& task : level["allTask"]) {
            Task t;
            if (!task.is_object()) continue;
            t.type = JsonText(task, "taskType");
            t.spritePath = JsonText(task, "taskSpriteName");
            t.targetPath = JsonText(task, "taskTextAssetName");
            if (!t.spritePath.empty()) out.push_back(std::move(t));
        }
    }
    return out;
}

GoalPictures::PieceColours GoalPictures::ColoursOf(const PieceStyle& style,
                                                   const host::Resources& resources) {
    return {ColourOf(resources, style.longMaterial, kLongColor),
            ColourOf(resources, style.shortMaterial, kShortColor)};
}

std::vector<GoalPictureRenderer::Stroke> GoalPictures::Strokes(
    const PieceStyle& style, const std::vector<PiecePlacement>& layout, const BeardList& target,
    const PieceColours& colours) {
    std::vector<GoalPictureRenderer::Stroke> out;
    for (const auto& record : target) {
        size_t index = 0;
        const std::string& name = record->name;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
        if (ec != std::errc() || end != name.data() + name.size() || index >= layout.size())
            continue;
        const PiecePlacement& p = layout[index];
        const bool small = record->type == BeardType::Small;
        GoalPictureRenderer::Stroke s;
        s.base = p.position;
        s.tip = p.position + p.direction * (p.length * (small ? style.shortLength : 1.0f));
        s.width = p.width * (small ? 0.85f : 1.0f);
        s.color = small ? colours.trimmed : colours.full;
        out.push_back(s);
    }
    return out;
}

int GoalPictures::Register(host::Resources& resources, host::Log& log) const {
    const auto levels = resources.LoadText("levels.json");
    if (!levels) {
        log.Write("GoalPictures: no levels.json, no goal pictures");
        return 0;
    }
    const TargetRecipes recipes = TargetRecipes::Load(resources, log);

    // Pictures already drawn, by what they show.
    std::map<std::tuple<std::string, std::string, bool>, std::shared_ptr<host::Sprite>> drawn;
    int count = 0;
    for (const Task& task : ReadTasks(*levels)) {
        const std::string tag = TagOf(task.targetPath);
        const TargetRecipe* recipe = recipes.Find(tag);
        const PieceStyle* style = recipe ? StyleCatalog::Find(recipe->style) : nullptr;
        const auto text = style ? resources.LoadText(task.targetPath) : std::nullopt;
        if (!text) log.Write("GoalPictures: no target shape for " + tag + ", bare face shown");

        const bool wet = task.type == "BeardWash";
        const std::string styleName = text ? style->name : std::string();
        auto key = std::make_tuple(styleName, text.value_or(std::string()), wet);
        auto& sprite = drawn[key];
        if (!sprite) {
            // The target is read now, so a bad file is reported at start-up; its pieces are
            // laid out and drawn when the picture is first painted.
            std::optional<BeardList> target;
            if (text) target = TargetShape::Read(*text, tag, log);
            const PieceColours colours = style ? ColoursOf(*style, resources) : PieceColours{};
            // Drawn a band at a time; the strokes are worked out for the first band.
            auto picture = std::make_shared<host::Texture>(
                GoalPictureRenderer::kSize, GoalPictureRenderer::kSize,
                host::Texture::Format::RGBA32, false, kBandRows,
                [studio = studio_, layouts = layouts_, style, target = std::move(target), colours,
                 wet, strokes = std::vector<GoalPictureRenderer::Stroke>(),
                 drops = std::vector<host::Vec3>()](std::vector<std::uint8_t>& pixels, int first,
                                                    int end) mutable {
                    if (first == 0) {
                        const auto layout = style ? layouts(style->name) : nullptr;
                        if (layout && target) strokes = Strokes(*style, *layout, *target, colours);
                        // The wash wets the whole beard area, shaved parts too.
                        if (layout && wet)
                            for (size_t i = 0; i < layout->size(); i += 5)
                                drops.push_back((*layout)[i].position);
                    }
                    studio->renderer().DrawRows(strokes, drops, first, end, pixels);
                },
                // The first picture's set-up costs several times its painting: the pieces
                // laid out, then the bare face drawn, each a share at a time.
                std::vector<host::Texture::Groundwork>{
                    [layOut = layOut_, style] { return !style || layOut(style->name); },
                    [studio = studio_] { return studio->SetUpInShares(); }});
            sprite = host::Sprite::FromTexture(std::move(picture));
            sprite->name = task.spritePath;
            sprite->texture->name = task.spritePath;
        }
        resources.Register(task.spritePath, sprite);
        ++count;
    }
    return count;
}

}  // namespace content
