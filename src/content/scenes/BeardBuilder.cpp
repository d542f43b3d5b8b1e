#include "content/scenes/BeardBuilder.h"

#include <optional>

#include "content/levels/TargetAuthoring.h"
#include "content/levels/TargetRecipes.h"
#include "content/look/StyleCatalog.h"
#include "content/look/HeadShape.h"
#include "content/look/PieceTemplates.h"
#include "content/scenes/GameplaySceneTable.h"
#include "content/scenes/ShapeKit.h"
#include "content/ui/FirstFrameCall.h"
#include "core/Beard.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "host/ContactVolume.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"
#include "host/Template.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "presentation/LoadHair.h"
#include "tools/HairToolController.h"

namespace {

using Kind = GameplaySceneRow::Kind;

constexpr float kPieceSpacing = 0.012f;
constexpr float kPieceRadius = 0.006f;

// What the scissors of a two-phase hair cut leave: they cut each long piece off, and the same
// model cut short stands under it, so the head ends with short hair, as the task's picture
// shows, not shaved. It has no contact volumes: no tool reaches it and nothing counts it.
void LayShortHairUnder(host::World& world, const host::SceneObject& hair, host::SceneObject& head) {
    const content::PieceStyle* style = content::StyleCatalog::Find(hair.name());
    const auto model =
        style ? world.resources().Load<host::Template>(content::StyleCatalog::TemplatePath(*style))
              : nullptr;
    if (!model) return;
    host::SceneObject& cut = world.Instantiate(*model).root();
    cut.SetName(hair.name() + " cut short");
    cut.SetParent(&head, false);
    content::TargetRecipe allShort;
    allShort.edits.fill(content::PieceEdit::Short);
    content::TargetAuthoring::Apply(allShort, cut,
                                    world.resources().Load<host::Material>(style->shortMaterial));
    std::vector<host::ContactVolume*> volumes;
    cut.GetComponentsInChildren(volumes, true);
    for (host::ContactVolume* volume : volumes) volume->SetEnabled(false);
}

}  // namespace

void BeardBuilder::Build(GameManager& manager, HairToolController* hairSteps) const {
    host::Resources& resources = kit_.world().resources();
    if (row_.kind == Kind::HairSteps || row_.kind == Kind::HairShape) {
        if (customer_.GetComponent<LoadHair>()) {
            // The hair-tool controller counts the pieces of the model LoadHair puts on, once
            // it is there: LoadHair's first frame runs before this one.
            if (hairSteps) {
                GameManager* owner = &manager;
                host::SceneObject* head = &customer_;
                host::World* world = &kit_.world();
                customer_.AddComponent<FirstFrameCall>([hairSteps, owner, head, world] {
                    hairSteps->allShortHairParent = owner->beardParent;
                    hairSteps->Countinghair();
                    if (host::SceneObject* hair = owner->beardParent.get())
                        LayShortHairUnder(*world, *hair, *head);
                });
            }
            return;
        }
        host::SceneObject& hair = BuildPieces(row_.style, true);
        if (hairSteps) hairSteps->allShortHairParent = &hair;
        if (row_.kind == Kind::HairShape) manager.beardParent = &hair;
        return;
    }
    // A wash scene's controller rebuilds the beard the cut left; the authored one is kept
    // for a level that rebuilds nothing.
    if (const auto style = resources.Load<host::Template>("BeardStyles/" + BeardStyleForTask())) {
        host::SceneObject& beard = kit_.world().Instantiate(*style).root();
        beard.SetParent(&customer_, false);
        manager.beardParent = &beard;
        return;
    }
    manager.beardParent = &BuildPieces(row_.style, false);
}

host::SceneObject& BeardBuilder::BuildPieces(const std::string& parentName, bool hair) const {
    host::SceneObject& parent = customer_.CreateChild(parentName);
    const auto look = hair ? kit_.Look("Material/Hair", GameplayColours::kHairBrown)
                           : kit_.Look("Material/Beard", GameplayColours::kBeardBrown);
    const auto tuft = kit_.Model("Mesh/Tuft");
    // In head space: the lower face for a beard (cheeks, jaw, chin, lip), the brow and crown
    // for hair; a beard only where the skin faces the camera.
    const float top = hair ? 0.115f : -0.03f;
    const float bottom = hair ? 0.04f : -0.1f;
    const float side = hair ? 0.085f : 0.07f;
    int index = 0;
    for (float y = top; y >= bottom; y -= kPieceSpacing) {
        for (float x = -side; x <= side + 0.0001f; x += kPieceSpacing) {
            const std::optional<host::Vec3> skin = content::HeadShape::FrontSkin(x, y);
            if (!skin) continue;
            const host::Vec3 point = *skin;
            const host::Vec3 normal = content::HeadShape::Normal(point);
            if (!hair && normal.z < 0.3f) continue;
            host::SceneObject& piece = parent.CreateChild(std::to_string(index++));
            piece.SetTag(hair ? Tags::Hair : Tags::Beard);
            if (!hair) piece.SetLayer(content::PieceTemplates::kBeardLayer);
            piece.SetLocalPosition(point);
            // Standing out of the skin along its normal.
            piece.SetLocalRotation(host::Quat(host::Vec3(0.0f, 1.0f, 0.0f), normal));
            piece.SetLocalScale({0.008f, hair ? 0.03f : 0.018f, 0.008f});
            piece.AddComponent<host::MeshRenderer>(tuft, look);
            piece.AddComponent<Beard>();
            piece.AddComponent<host::SphereVolume>(kPieceRadius / 0.008f);
        }
    }
    return parent;
}

std::string BeardBuilder::BeardStyleForTask() const {
    // The task's target was written on one style: the customer must wear that one, or the
    // piece names the target lists would mean other pieces.
    const LevelController* levels = LevelController::instance.get();
    if (!levels || !levels->currentTask) return row_.style;
    // The recipes come with the assets; a scene built without them keeps its own style.
    host::Resources& resources = kit_.world().resources();
    if (!resources.HasText("recipes.json")) return row_.style;
    std::string tag = levels->currentTask->taskTextAssetName;
    const std::string prefix = "Targets/";
    if (tag.rfind(prefix, 0) == 0) tag.erase(0, prefix.size());
    const content::TargetRecipes recipes =
        content::TargetRecipes::Load(resources, kit_.world().log());
    const content::TargetRecipe* recipe = recipes.Find(tag);
    if (!recipe || recipe->kind == content::TargetRecipe::Kind::HairTools ||
        !resources.Load<host::Template>("BeardStyles/" + recipe->style))
        return row_.style;
    return recipe->style;
}
