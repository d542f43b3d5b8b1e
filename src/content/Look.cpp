#include "content/Look.h"

#include <cassert>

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

Look::Look() : meshes_(MeshFactory::MakeAll()) {
    const SkinSamples skin;
    for (const PieceStyle& style : StyleCatalog::All())
        layouts_[style.name] =
            std::make_shared<const std::vector<PiecePlacement>>(PieceLayout::For(style, skin));
}

std::shared_ptr<host::Mesh> Look::MeshAt(const std::string& path) const {
    const auto it = meshes_.find(path);
    // The factory makes every mesh the look names here: a miss is a fault in this code.
    assert(it != meshes_.end());
    return it == meshes_.end() ? nullptr : it->second;
}

std::shared_ptr<const std::vector<PiecePlacement>> Look::LayoutOf(std::string_view style) const {
    auto it = layouts_.find(style);
    return it == layouts_.end() ? nullptr : it->second;
}

void Look::RegisterModels(host::Resources& resources) const {
    for (const auto& [path, mesh] : meshes_) resources.Register(path, mesh);
    MaterialLibrary::Register(resources);
    for (const PieceStyle& style : StyleCatalog::All()) {
        const PieceTemplates::Parts parts{MeshAt(style.lockMesh),
                                          resources.Load<host::Material>(style.longMaterial)};
        const auto layout = LayoutOf(style.name);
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
    const auto palette = SkinPalette::MakeTexture(1);
    const auto cape = resources.Load<host::Material>("Material/Cloth");
    const GoalPictureRenderer renderer(
        {{MeshAt("Mesh/Head").get(), palette.get()},
         {MeshAt("Mesh/Eyes").get(), palette.get()},
         {MeshAt("Mesh/Cloth").get(), nullptr,
          cape ? host::Vec3(cape->color()) : host::Vec3(0.3f, 0.5f, 0.8f)}});
    GoalPictures pictures(renderer, [this](std::string_view style) { return LayoutOf(style); });
    pictures.Register(resources, log);
}

void RegisterLook(host::World& world) {
    const Look look;
    look.RegisterModels(world.resources());
    look.RegisterSounds(world.resources());
    look.RegisterGoalPictures(world.resources(), world.log());
}

}  // namespace content
