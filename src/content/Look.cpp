#include "content/Look.h"

#include <cassert>
#include <map>
#include <optional>

#include "content/Assets.h"
#include "content/pictures/GoalPictureRenderer.h"
#include "content/pictures/GoalPictures.h"
#include "content/look/MaterialLibrary.h"
#include "content/look/PieceTemplates.h"
#include "content/look/SkinPalette.h"
#include "content/sound/SoundLibrary.h"
#include "content/look/StyleCatalog.h"
#include "host/Log.h"
#include "host/Material.h"
#include "host/Resources.h"
#include "host/World.h"

namespace content {

using Layout = std::shared_ptr<const std::vector<PiecePlacement>>;

// Every style's layout, worked out the first time it is asked for; the skin they are laid on
// is sampled once, for the first of them.
class Look::Layouts {
public:
    Layout Of(std::string_view name) {
        const PieceStyle* style = StyleCatalog::Find(name);
        if (!style) return nullptr;
        Layout& made = made_[style->name];
        if (!made) {
            skin_.Take(kAllDirections);
            made = std::make_shared<const std::vector<PiecePlacement>>(
                PieceLayout::For(*style, skin_));
        }
        return made;
    }

    // A share of the work of laying out `name`: sampling the skin a few hundred directions
    // a call (a few milliseconds in a browser), then the layout a few hundred samples a
    // call; true once it is made.
    bool OfInShares(std::string_view name) {
        const PieceStyle* style = StyleCatalog::Find(name);
        if (!style || made_.count(style->name)) return true;
        if (!skin_.Take(kDirectionsAShare)) return false;
        if (layingOut_.first != style)
            layingOut_ = {style, std::make_unique<PieceLayout::InShares>(*style, skin_)};
        if (!layingOut_.second->Place(kSamplesAShare)) return false;
        made_[style->name] =
            std::make_shared<const std::vector<PiecePlacement>>(layingOut_.second->Take());
        layingOut_.first = nullptr;
        layingOut_.second.reset();
        return true;
    }

private:
    static constexpr int kAllDirections = 1 << 30;
    static constexpr int kDirectionsAShare = 500;
    static constexpr size_t kSamplesAShare = 500;

    SkinSamples skin_{SkinSamples::InShares{}};
    std::map<std::string, Layout, std::less<>> made_;
    // The layout under way in shares, and its style.
    std::pair<const PieceStyle*, std::unique_ptr<PieceLayout::InShares>> layingOut_;
};

Look::Look() : meshes_(MeshFactory::MakeAll()), layouts_(std::make_shared<Layouts>()) {}

std::shared_ptr<host::Mesh> Look::MeshAt(const std::string& path) const {
    const auto it = meshes_.find(path);
    // The factory makes every mesh the look names here: a miss is a fault in this code.
    assert(it != meshes_.end());
    return it == meshes_.end() ? nullptr : it->second;
}

Layout Look::LayoutOf(std::string_view style) const {
    return layouts_->Of(style);
}

void Look::RegisterModels(host::Resources& resources) const {
    for (const auto& [path, mesh] : meshes_) resources.Register(path, mesh);
    MaterialLibrary::Register(resources);
    for (const PieceStyle& style : StyleCatalog::All()) {
        const PieceTemplates::Parts parts{MeshAt(style.lockMesh),
                                          resources.Load<host::Material>(style.longMaterial)};
        const auto layout = [layouts = layouts_, name = style.name] { return layouts->Of(name); };
        resources.Register(StyleCatalog::TemplatePath(style, true),
                           PieceTemplates::Make(style, layout, parts, true));
        if (!style.hair)
            resources.Register(StyleCatalog::TemplatePath(style, false),
                               PieceTemplates::Make(style, layout, parts, false));
    }
}

void Look::RegisterSounds(host::Resources& resources) const {
    SoundLibrary::Register(resources);
}

void Look::RegisterGoalPictures(host::Resources& resources, host::Log& log) const {
    // The customer of the pictures wears the first face and a cape in the cloth's colour.
    const auto cape = resources.Load<host::Material>("Material/Cloth");
    const host::Vec3 capeColour = cape ? host::Vec3(cape->color()) : host::Vec3(0.3f, 0.5f, 0.8f);
    GoalPictures pictures(
        [head = MeshAt("Mesh/Head"), eyes = MeshAt("Mesh/Eyes"), cloth = MeshAt("Mesh/Cloth"),
         capeColour] {
            const std::shared_ptr<const host::Texture> palette = SkinPalette::MakeTexture(1);
            return GoalPictureRenderer(
                {{head, palette}, {eyes, palette}, {cloth, nullptr, capeColour}});
        },
        [layouts = layouts_](std::string_view style) { return layouts->Of(style); },
        [layouts = layouts_](std::string_view style) { return layouts->OfInShares(style); });
    pictures.Register(resources, log);
}

void RegisterLook(host::World& world) {
    const Look look;
    look.RegisterModels(world.resources());
    look.RegisterSounds(world.resources());
    look.RegisterGoalPictures(world.resources(), world.log());
}

}  // namespace content
