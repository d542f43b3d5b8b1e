#include "content/scenes/GameplaySceneBuilder.h"

#include <cassert>

#include "content/look/StyleCatalog.h"
#include "content/scenes/BeardBuilder.h"
#include "content/scenes/CameraRigBuilder.h"
#include "content/scenes/CustomerBuilder.h"
#include "content/scenes/FaceSpotsBuilder.h"
#include "content/scenes/HairFallEffects.h"
#include "content/scenes/RoomBuilder.h"
#include "content/scenes/ShapeKit.h"
#include "content/scenes/ToolBuilder.h"
#include "content/scenes/WaitingManBuilder.h"
#include "core/GameManager.h"
#include "host/AnimationController.h"
#include "host/Material.h"
#include "host/Button.h"
#include "host/Resources.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/Template.h"
#include "host/World.h"
#include "levels/GamePlay.h"
#include "presentation/FreeBarberModeController.h"
#include "presentation/LoadHair.h"
#include "presentation/RotateFace.h"
#include "tools/ColorBrush.h"
#include "tools/HairToolController.h"
#include "tools/PoolManager.h"
#include "tools/ToolController.h"
#include "tools/ScissorForBeardCut.h"
#include "tools/ToolDetails.h"
#include "tools/Trimmer.h"

namespace {

using Tool = Utility::Tool;
using Kind = GameplaySceneRow::Kind;

// The customer's head space (face toward +Z) turned to face the camera, with the front of
// the lower face at the pivot's depth 0, where the held tools' blades reach.
const host::Vec3 kHeadSpacePosition{0.0f, 0.02f, 0.08f};
const host::Vec3 kHeadSpaceAngles{0.0f, 180.0f, 0.0f};
// Degrees a held swipe turns the head per second in the hair scenes.
constexpr float kHairTurnSpeed = 60.0f;

}  // namespace

GameplaySceneBuilder::GameplaySceneBuilder(host::Scene& scene, host::World& world,
                                           const GameplaySceneRow& row)
    : scene_(scene), world_(world), row_(row) {}

host::SceneBuild GameplaySceneBuilder::Build(host::Scene& scene, host::World& world,
                                             const GameplaySceneRow& row) {
    GameplaySceneBuilder builder(scene, world, row);
    co_await builder.BuildParts();
}

host::SceneBuild GameplaySceneBuilder::BuildParts() {
    const ShapeKit kit(world_);
    // A hair model loaded by LoadHair must be under the manager's beard parent before the
    // manager's first frame reads the pieces, so its object comes first.
    // The head, eyes, cloth, beard and hair share the customer's space.
    host::SceneObject& customer = scene_.CreateRoot("Customer");
    customer.SetLocalPosition(kHeadSpacePosition);
    customer.SetLocalEulerAngles(kHeadSpaceAngles);
    if (IsHairScene() && HairModelsRegistered()) {
        // The targets of levels 7, 19, 20 and 23 were written on the long hair, every other
        // level's on the classic cut.
        auto& loader = customer.AddComponent<LoadHair>();
        loader.pathForTask2 = HairModelPath(content::StyleCatalog::kLongHair);
        loader.pathForOtherTask = HairModelPath(content::StyleCatalog::kClassicHair);
    }
    manager_ = &scene_.CreateRoot("GameManager").AddComponent<GameManager>();
    controllerObject_ = &scene_.CreateRoot("Controller");
    BuildController(*controllerObject_);
    gamePlay_ = &scene_.CreateRoot("GamePlay").AddComponent<GamePlay>();
    scene_.CreateRoot("PoolManager").AddComponent<PoolManager>();
    co_await host::NextSlice{};

    RoomBuilder::Build(scene_, kit);
    co_await host::NextSlice{};
    const CustomerBuilder::Result sitting = CustomerBuilder::Build(customer, kit, !IsHairScene());
    co_await host::NextSlice{};
    WaitingManBuilder::Build(scene_, kit, sitting.skin);
    co_await host::NextSlice{};
    BeardBuilder(kit, row_, customer)
        .Build(*manager_, controllerObject_->GetComponent<HairToolController>());
    co_await host::NextSlice{};
    host::SceneObject& pivot = CameraRigBuilder::Build(scene_, *manager_);
    // Half of a head of hair grows at the back: a hair cut turns the head round in seconds.
    if (IsHairScene()) pivot.GetComponent<RotateFace>()->speed = kHairTurnSpeed;
    BuildTools(pivot, sitting.head);
    MatchTrimsToTheBeard();
    co_await host::NextSlice{};
    HairFallEffects::Build(*manager_, kit);
    if (row_.kind == Kind::BeardWash) {
        // The wash counts the drops each tool touches.
        host::SceneObject& drops = FaceSpotsBuilder::WaterDrops(customer, kit);
        if (auto* wash = controllerObject_->GetComponent<ToolController>())
            wash->allbeardparent = &drops;
    }
    if (row_.kind == Kind::FreeMode) FaceSpotsBuilder::FreeModePatches(customer, kit);

    co_await host::NextSlice{};
    GameplayScreenBuilder screen(scene_, world_, row_, *manager_, *gamePlay_);
    GameplayScreenBuilder::Result ui;
    co_await screen.Build(ui);
    ConnectScreen(ui);
}

void GameplaySceneBuilder::MatchTrimsToTheBeard() {
    // A trimmed piece wears the short material of the beard it grows in, the one its target
    // and goal picture were drawn with (a stubble beard trims shorter than a full one).
    const host::SceneObject* beard = manager_->beardParent.get();
    const content::PieceStyle* style = beard ? content::StyleCatalog::Find(beard->name()) : nullptr;
    const auto material =
        style ? world_.resources().Load<host::Material>(style->shortMaterial) : nullptr;
    if (!material) return;
    for (host::SceneObject* tool : tools_) {
        if (auto* trimmer = tool->GetComponent<Trimmer>()) trimmer->mat = material;
        if (auto* scissor = tool->GetComponent<ScissorForBeardCut>()) scissor->mat = material;
    }
}

bool GameplaySceneBuilder::IsHairScene() const {
    return row_.kind == Kind::HairSteps || row_.kind == Kind::HairShape;
}

std::string GameplaySceneBuilder::HairModelPath(const char* model) {
    return content::StyleCatalog::TemplatePath(*content::StyleCatalog::Find(model));
}

bool GameplaySceneBuilder::HairModelsRegistered() const {
    for (const char* model : {content::StyleCatalog::kLongHair, content::StyleCatalog::kClassicHair})
        if (!world_.resources().Load<host::Template>(HairModelPath(model))) return false;
    return true;
}

void GameplaySceneBuilder::BuildController(host::SceneObject& root) {
    switch (row_.kind) {
        case Kind::BeardWash: {
            const ShapeKit kit(world_);
            auto& wash = root.AddComponent<ToolController>();
            const host::Vec4 shortBeard = GameplayColours::kBeardBrown * 0.8f;
            wash.smallBeardMat = kit.Look("Material/BeardSmallShort", shortBeard);
            wash.mediumBeardMat = kit.Look("Material/BeardShort", shortBeard);
            break;
        }
        case Kind::HairSteps:
            root.AddComponent<HairToolController>();
            break;
        case Kind::FreeMode:
            root.AddComponent<FreeBarberModeController>();
            break;
        case Kind::BeardCut:
        case Kind::HairShape:
            break;
    }
}

void GameplaySceneBuilder::BuildTools(host::SceneObject& pivot, host::SceneObject* face) {
    const ShapeKit kit(world_);
    const ToolBuilder builder(kit, row_, pivot, face);
    manager_->allTools.assign(Utility::TOOL_COUNT, {});
    gamePlay_->allTools.assign(Utility::TOOL_COUNT, {});
    for (Tool tool : row_.toolBar) {
        const auto slot = static_cast<size_t>(tool);
        assert(slot < Utility::TOOL_COUNT);
        host::SceneObject& root = builder.Build(tool);
        manager_->allTools[slot] = &root;
        gamePlay_->allTools[slot] = &root;
        tools_.push_back(&root);
    }
}

void GameplaySceneBuilder::ConnectScreen(const GameplayScreenBuilder::Result& ui) {
    if (auto* wash = controllerObject_->GetComponent<ToolController>()) {
        // The wash shows each step's button in its turn; the buttons a task leaves out of
        // the sequence are never shown, so they start hidden.
        for (host::SceneObject* button : ui.toolButtons) {
            button->SetActive(false);
            wash->uiTools.push_back(button);
        }
        wash->taskAnimator = ui.taskAnimator;
    }
    if (auto* hair = controllerObject_->GetComponent<HairToolController>()) {
        for (host::SceneObject* button : ui.toolButtons) hair->uiTools.push_back(button);
    }
    if (auto* free = controllerObject_->GetComponent<FreeBarberModeController>()) {
        for (host::SceneObject* button : ui.toolButtons) free->alluiButtons.push_back(button);
        ui.submitButton->onClick.Add(free, &FreeBarberModeController::SubmitFreeMode);
        ui.restartButton->onClick.Add(free, &FreeBarberModeController::RestartFreeMode);
        ui.menuButton->onClick.Add(free, &FreeBarberModeController::MenuFreeMode);
    }
    for (host::SceneObject* tool : tools_)
        if (auto* brush = tool->GetComponent<ColorBrush>()) ConnectColorPanel(*brush, ui);
}

void GameplaySceneBuilder::ConnectColorPanel(ColorBrush& brush,
                                             const GameplayScreenBuilder::Result& ui) {
    host::SceneObject* panel = ui.colorPanel;
    brush.colorChoosePanel = panel;
    if (!panel) return;
    // Picking the brush from the bar opens the dyes; a dye chosen closes them again. The
    // brush's button stays pressable while the brush is out, so a second press opens them
    // again.
    for (host::SceneObject* button : ui.toolButtons) {
        const auto* details = button->GetComponent<ToolDetails>();
        auto* press = button->GetComponent<host::Button>();
        if (!details || !press || details->toolName != Tool::COLORTOOL) continue;
        GameManager* manager = manager_;
        press->onClick.Add(&brush, [manager, panel, press] {
            if (manager->currentActivatedTools != static_cast<int>(Tool::COLORTOOL)) return;
            panel->SetActive(true);
            press->interactable = true;
        });
    }
    GamePlay* screen = gamePlay_;
    std::vector<host::Ref<host::SceneObject>> ticks(ui.colorTicks.begin(), ui.colorTicks.end());
    for (size_t i = 0; i < ui.colorButtons.size(); ++i) {
        const int colour = static_cast<int>(i) + 1;
        ui.colorButtons[i]->onClick.Add(&brush, [&brush, screen, colour, ticks] {
            brush.ChooseColor(colour);
            for (size_t t = 0; t < ticks.size(); ++t)
                if (host::SceneObject* tick = ticks[t].get())
                    tick->SetActive(static_cast<int>(t) + 1 == colour);
            screen->CloseColorPanel();
        });
    }
}
