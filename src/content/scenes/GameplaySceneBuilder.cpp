#include "content/scenes/GameplaySceneBuilder.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "content/scenes/GameplayScreenBuilder.h"
#include "content/look/HeadShape.h"
#include "content/look/PieceTemplates.h"
#include "content/look/PrimitiveMeshes.h"
#include "content/look/StyleCatalog.h"
#include "content/ui/FirstFrameCall.h"
#include "content/levels/TargetRecipes.h"
#include "core/Beard.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "host/AnimationController.h"
#include "host/BoxVolume.h"
#include "host/Button.h"
#include "host/Camera.h"
#include "host/CameraBrain.h"
#include "host/DollyPath.h"
#include "host/Light.h"
#include "host/Lighting.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/ParticleEffect.h"
#include "host/Resources.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/SkinnedMeshRenderer.h"
#include "host/SphereVolume.h"
#include "host/Template.h"
#include "host/VirtualCamera.h"
#include "host/World.h"
#include "levels/GamePlay.h"
#include "levels/LevelController.h"
#include "presentation/EyeAnimation.h"
#include "presentation/Face.h"
#include "presentation/FreeBarberModeController.h"
#include "presentation/LoadHair.h"
#include "presentation/MirrorReflection1.h"
#include "presentation/NewsPaperManFace.h"
#include "presentation/RotateFace.h"
#include "tools/AfterShave_Lotion.h"
#include "tools/Cloth.h"
#include "tools/CollisionDetection.h"
#include "tools/ColorBrush.h"
#include "tools/Comb.h"
#include "tools/DisableObject.h"
#include "tools/HairToolController.h"
#include "tools/HemostaticPencil.h"
#include "tools/Perfume.h"
#include "tools/PoolManager.h"
#include "tools/Razor.h"
#include "tools/Scissor.h"
#include "tools/ScissorForBeardCut.h"
#include "tools/ScissorForNewHairCut.h"
#include "tools/ShavingBrush.h"
#include "tools/Shower.h"
#include "tools/ToolController.h"
#include "tools/ToolDetails.h"
#include "tools/Towel.h"
#include "tools/Trimmer.h"
#include "tools/TrimmerFreeMode.h"

namespace {

using Tool = Utility::Tool;
using Kind = GameplaySceneRow::Kind;

// The customer's head space (face toward +Z) turned to face the camera, with the front of
// the lower face at the pivot's depth 0, where the held tools' blades reach.
const host::Vec3 kHeadSpacePosition{0.0f, 0.02f, 0.08f};
const host::Vec3 kHeadSpaceAngles{0.0f, 180.0f, 0.0f};
constexpr float kPieceSpacing = 0.012f;
constexpr float kPieceRadius = 0.006f;
constexpr float kNearClip = 0.1f;
// Seconds a falling-hair effect stays out before it goes back to its pool.
constexpr float kFallSeconds = 1.5f;
constexpr int kToolSlots = 18;
// Degrees a held swipe turns the head per second in the hair scenes.
constexpr float kHairTurnSpeed = 60.0f;

const host::Vec4 kSkin{0.96f, 0.78f, 0.64f, 1.0f};
const host::Vec4 kBeardBrown{0.29f, 0.19f, 0.12f, 1.0f};

bool IsWashTool(Tool tool) {
    return tool == Tool::SHOWER || tool == Tool::TOWEL || tool == Tool::SHAVING_LOTION ||
           tool == Tool::PERFUME;
}

}  // namespace

GameplaySceneBuilder::GameplaySceneBuilder(host::Scene& scene, host::World& world,
                                           const GameplaySceneRow& row)
    : scene_(scene), world_(world), row_(row) {}

void GameplaySceneBuilder::Build() {
    // A hair model loaded by LoadHair must be under the manager's beard parent before the
    // manager's first frame reads the pieces, so its object comes first.
    // The head, eyes, cloth, beard and hair share the customer's space.
    customer_ = &scene_.CreateRoot("Customer");
    customer_->SetLocalPosition(kHeadSpacePosition);
    customer_->SetLocalEulerAngles(kHeadSpaceAngles);
    if (IsHairScene() && HairModelsRegistered()) {
        // The targets of levels 7, 19, 20 and 23 were written on the long hair, every other
        // level's on the classic cut.
        auto& loader = customer_->AddComponent<LoadHair>();
        loader.pathForTask2 = HairModelPath(content::StyleCatalog::kLongHair);
        loader.pathForOtherTask = HairModelPath(content::StyleCatalog::kClassicHair);
    }
    manager_ = &scene_.CreateRoot("GameManager").AddComponent<GameManager>();
    controllerObject_ = &scene_.CreateRoot("Controller");
    BuildController(*controllerObject_);
    gamePlay_ = &scene_.CreateRoot("GamePlay").AddComponent<GamePlay>();
    scene_.CreateRoot("PoolManager").AddComponent<PoolManager>();

    BuildRoom();
    BuildCustomer();
    BuildBeard();
    BuildCameraRig();
    BuildTools();
    BuildEffects();
    if (row_.kind == Kind::BeardWash) BuildWashSpots();
    if (row_.kind == Kind::FreeMode) BuildFreeModePatches();

    GameplayScreenBuilder screen(scene_, world_, row_, *manager_, *gamePlay_);
    const GameplayScreenBuilder::Result ui = screen.Build();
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

void GameplaySceneBuilder::ConnectColorPanel(ColorBrush& brush,
                                             const GameplayScreenBuilder::Result& ui) {
    host::SceneObject* panel = ui.colorPanel;
    brush.colorChoosePanel = panel;
    if (!panel) return;
    // Picking the brush from the bar opens the dyes; a dye chosen closes them again.
    for (host::SceneObject* button : ui.toolButtons) {
        const auto* details = button->GetComponent<ToolDetails>();
        auto* press = button->GetComponent<host::Button>();
        if (!details || !press || details->toolName != Tool::COLORTOOL) continue;
        GameManager* manager = manager_;
        press->onClick.Add(&brush, [manager, panel] {
            if (manager->currentActivatedTools == static_cast<int>(Tool::COLORTOOL))
                panel->SetActive(true);
        });
    }
    GamePlay* screen = gamePlay_;
    for (size_t i = 0; i < ui.colorButtons.size(); ++i) {
        const int colour = static_cast<int>(i) + 1;
        ui.colorButtons[i]->onClick.Add(&brush, [&brush, screen, colour] {
            brush.ChooseColor(colour);
            screen->CloseColorPanel();
        });
    }
}

void GameplaySceneBuilder::BuildController(host::SceneObject& root) {
    switch (row_.kind) {
        case Kind::BeardWash: {
            auto& wash = root.AddComponent<ToolController>();
            wash.smallBeardMat = Look("Material/BeardSmallShort", kBeardBrown * 0.8f);
            wash.mediumBeardMat = Look("Material/BeardShort", kBeardBrown * 0.8f);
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

std::shared_ptr<host::Material> GameplaySceneBuilder::Look(const std::string& path,
                                                           const host::Vec4& colour,
                                                           const char* shader) {
    if (auto material = world_.resources().Load<host::Material>(path)) return material;
    auto material = host::Material::Make(path, shader);
    material->SetColor(colour);
    world_.resources().Register<host::Material>(path, material);
    return material;
}

host::SceneObject& GameplaySceneBuilder::Shape(host::SceneObject& parent, const std::string& name,
                                               const std::string& mesh, const host::Vec3& position,
                                               const host::Vec3& scale,
                                               const std::shared_ptr<host::Material>& look) {
    host::SceneObject& object = parent.CreateChild(name);
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    const auto shape = mesh == "Mesh/Sphere" ? PrimitiveMeshes::Sphere(world_, mesh)
                                             : PrimitiveMeshes::Box(world_, mesh);
    object.AddComponent<host::MeshRenderer>(shape, look);
    return object;
}

void GameplaySceneBuilder::BuildRoom() {
    host::SceneObject& room = scene_.CreateRoot("Room");
    Shape(room, "Floor", "Mesh/Box", {0.0f, -0.9f, 0.6f}, {4.0f, 0.02f, 4.0f},
          Look("Material/Floor", {0.48f, 0.30f, 0.19f, 1.0f}));
    // Striped wallpaper: alternating vertical bands behind the customer.
    host::SceneObject& wall = room.CreateChild("Wall");
    for (int i = 0; i < 16; ++i) {
        const bool light = i % 2 == 0;
        Shape(wall, "Stripe" + std::to_string(i), "Mesh/Box",
              {-1.5f + 0.2f * static_cast<float>(i), 0.3f, 1.4f}, {0.2f, 2.6f, 0.02f},
              light ? Look("Material/WallLight", {0.98f, 0.92f, 0.82f, 1.0f})
                    : Look("Material/WallStripe", {0.94f, 0.84f, 0.75f, 1.0f}));
    }
    // The mirror on the wall reflects the customer's back and the room.
    host::SceneObject& mirrorFrame =
        Shape(room, "MirrorFrame", "Mesh/Box", {0.0f, 0.35f, 1.37f}, {0.9f, 0.7f, 0.02f},
              Look("Material/MirrorFrame", {0.55f, 0.36f, 0.18f, 1.0f}));
    host::SceneObject& mirror =
        Shape(mirrorFrame, "Mirror", "Mesh/Box", {0.0f, 0.0f, -0.6f}, {0.9f, 0.88f, 0.2f},
              Look("Material/Mirror", {0.85f, 0.9f, 0.95f, 1.0f}, "Mirror"));
    // It faces the back of the customer's head, where no beard shows.
    mirror.AddComponent<MirrorReflection1>().m_ReflectLayers =
        ~(1 << content::PieceTemplates::kBeardLayer);
    // The barber chair: seat, back and arms under the customer.
    host::SceneObject& chair = room.CreateChild("Chair");
    const auto leather = Look("Material/Leather", {0.55f, 0.12f, 0.12f, 1.0f});
    Shape(chair, "Back", "Mesh/Box", {0.0f, -0.35f, 0.32f}, {0.42f, 0.5f, 0.08f}, leather);
    Shape(chair, "Seat", "Mesh/Box", {0.0f, -0.62f, 0.18f}, {0.42f, 0.08f, 0.36f}, leather);
    Shape(chair, "ArmLeft", "Mesh/Box", {-0.24f, -0.5f, 0.15f}, {0.06f, 0.06f, 0.34f}, leather);
    Shape(chair, "ArmRight", "Mesh/Box", {0.24f, -0.5f, 0.15f}, {0.06f, 0.06f, 0.34f}, leather);

    // Soft key light from the front-left, a warm ambient, and a rim behind the head.
    world_.Get<host::Lighting>().ambientColor = host::Vec3(0.42f, 0.36f, 0.3f);
    host::SceneObject& key = room.CreateChild("KeyLight");
    key.SetLocalEulerAngles({30.0f, 35.0f, 0.0f});
    key.AddComponent<host::Light>(host::Light::Type::Directional, host::Vec3(1.0f, 0.96f, 0.9f),
                                  1.0f);
    host::SceneObject& rim = room.CreateChild("RimLight");
    rim.SetLocalPosition({0.2f, 0.35f, 0.45f});
    auto& rimLight = rim.AddComponent<host::Light>(host::Light::Type::Point,
                                                   host::Vec3(1.0f, 0.85f, 0.65f), 1.4f);
    rimLight.range = 1.2f;
}

void GameplaySceneBuilder::BuildCustomer() {
    host::SceneObject& customer = *customer_;
    head_ = &customer.CreateChild("Head");
    head_->SetTag(Tags::player);
    const auto skin = Look("Material/Face 1", kSkin);
    Look("Material/Face 2", {0.84f, 0.62f, 0.45f, 1.0f});
    Look("Material/Face 3", {0.58f, 0.40f, 0.28f, 1.0f});
    head_->AddComponent<host::SkinnedMeshRenderer>(PrimitiveMeshes::Head(world_, "Mesh/Head"),
                                                   skin);
    head_->AddComponent<EyeAnimation>();
    const auto eyeLook = Look("Material/Eye", {0.15f, 0.1f, 0.08f, 1.0f});
    host::SceneObject& eyes = head_->CreateChild("Eyes");
    host::Renderer* eyeRenderer = nullptr;
    if (const auto eyeMesh = world_.resources().Load<host::Mesh>("Mesh/Eyes")) {
        // The look's eyes wear the face material, like the head.
        eyeRenderer = &eyes.AddComponent<host::MeshRenderer>(eyeMesh, skin);
    } else {
        for (float side : {-1.0f, 1.0f}) {
            host::SceneObject& eye =
                Shape(eyes, side < 0.0f ? "EyeLeft" : "EyeRight", "Mesh/Sphere",
                      {content::HeadShape::kEyeX * side, content::HeadShape::kEyeY,
                       content::HeadShape::kEyeZ - 0.5f * content::HeadShape::kEyeRadius},
                      host::Vec3(content::HeadShape::kEyeRadius), eyeLook);
            if (!eyeRenderer) eyeRenderer = eye.GetComponent<host::Renderer>();
        }
    }
    head_->AddComponent<Face>().eyeRederer = eyeRenderer;

    // The towel cloth over the shoulders takes a random colour.
    const auto clothLook = host::Material::Make("Material/Cloth", "Lit");
    host::SceneObject* cloth = nullptr;
    if (const auto clothMesh = world_.resources().Load<host::Mesh>("Mesh/Cloth")) {
        cloth = &customer.CreateChild("Cloth");
        cloth->AddComponent<host::MeshRenderer>(clothMesh, clothLook);
    } else {
        cloth = &Shape(customer, "Cloth", "Mesh/Sphere", {0.0f, -0.24f, -0.03f},
                       {0.21f, 0.08f, 0.16f}, clothLook);
    }
    auto& clothColour = cloth->AddComponent<Cloth>();
    clothColour.mat = clothLook;
    clothColour.allcolor = {{0.2f, 0.45f, 0.7f, 1.0f},
                            {0.85f, 0.85f, 0.88f, 1.0f},
                            {0.3f, 0.6f, 0.4f, 1.0f},
                            {0.75f, 0.3f, 0.3f, 1.0f}};

    BuildWaitingMan(skin);
}

void GameplaySceneBuilder::BuildWaitingMan(const std::shared_ptr<host::Material>& skin) {
    // The next customer sits on a bench by the far wall, left of the chair, reading his
    // newspaper; he is made like the customer, turned to face the camera.
    host::SceneObject& waiting = scene_.CreateRoot("WaitingMan");
    waiting.SetLocalPosition({-0.62f, -0.02f, 1.05f});
    waiting.SetLocalEulerAngles({0.0f, 165.0f, 0.0f});
    host::SceneObject& head = waiting.CreateChild("Head");
    head.AddComponent<host::MeshRenderer>(PrimitiveMeshes::Head(world_, "Mesh/Head"), skin);
    host::SceneObject& eyes = head.CreateChild("Eyes");
    host::Renderer* eyeRenderer = nullptr;
    if (const auto eyeMesh = world_.resources().Load<host::Mesh>("Mesh/Eyes"))
        eyeRenderer = &eyes.AddComponent<host::MeshRenderer>(eyeMesh, skin);
    const auto shirt = Look("Material/WaitingShirt", {0.32f, 0.46f, 0.62f, 1.0f});
    const auto trousers = Look("Material/WaitingTrousers", {0.22f, 0.22f, 0.28f, 1.0f});
    const auto wood = Look("Material/Bench", {0.45f, 0.28f, 0.16f, 1.0f});
    Shape(waiting, "Neck", "Mesh/Cylinder", {0.0f, -0.13f, -0.01f}, {0.06f, 0.05f, 0.06f}, skin);
    Shape(waiting, "Body", "Mesh/Cylinder", {0.0f, -0.48f, 0.0f}, {0.26f, 0.36f, 0.16f}, shirt);
    Shape(waiting, "Lap", "Mesh/Box", {0.0f, -0.5f, 0.12f}, {0.24f, 0.09f, 0.26f}, trousers);
    Shape(waiting, "Bench", "Mesh/Box", {0.0f, -0.57f, 0.02f}, {0.7f, 0.05f, 0.34f}, wood);
    // Held open below his chin, so his face still shows over it; a dark headline and columns.
    const auto paperLook = Look("Material/Newspaper", {0.92f, 0.9f, 0.84f, 1.0f});
    const auto ink = Look("Material/NewspaperInk", {0.25f, 0.25f, 0.27f, 1.0f});
    host::SceneObject& paper = Shape(waiting, "Newspaper", "Mesh/Box", {0.0f, -0.29f, 0.16f},
                                     {0.32f, 0.22f, 0.008f}, paperLook);
    paper.SetLocalEulerAngles({-12.0f, 0.0f, 0.0f});
    // Children of the paper are in its unit space: a headline and three columns of print.
    Shape(paper, "Headline", "Mesh/Box", {0.0f, 0.3f, 0.7f}, {0.8f, 0.12f, 0.5f}, ink);
    for (int column = 0; column < 3; ++column)
        Shape(paper, "Column" + std::to_string(column), "Mesh/Box",
              {-0.28f + 0.28f * static_cast<float>(column), -0.12f, 0.7f}, {0.2f, 0.5f, 0.5f}, ink);
    auto& man = head.AddComponent<NewsPaperManFace>();
    man.eyeRederer = eyeRenderer;
    // Levels that have no one waiting hide the whole man, not just his paper.
    man.manNewspaper = &waiting;
}

std::optional<host::Vec3> GameplaySceneBuilder::SkinFacing(float x, float y) {
    return content::HeadShape::Cast({x, y, 0.3f}, {0.0f, 0.0f, -1.0f}, 0.6f);
}

host::SceneObject& GameplaySceneBuilder::BuildPieces(const std::string& parentName, bool hair) {
    host::SceneObject& parent = customer_->CreateChild(parentName);
    const auto look = hair ? Look("Material/Hair", {0.2f, 0.13f, 0.08f, 1.0f})
                           : Look("Material/Beard", kBeardBrown);
    const auto tuft = PrimitiveMeshes::Tuft(world_, "Mesh/Tuft");
    // In head space: the lower face for a beard (cheeks, jaw, chin, lip), the brow and crown
    // for hair; a beard only where the skin faces the camera.
    const float top = hair ? 0.115f : -0.03f;
    const float bottom = hair ? 0.04f : -0.1f;
    const float side = hair ? 0.085f : 0.07f;
    int index = 0;
    for (float y = top; y >= bottom; y -= kPieceSpacing) {
        for (float x = -side; x <= side + 0.0001f; x += kPieceSpacing) {
            const std::optional<host::Vec3> skin = SkinFacing(x, y);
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

void GameplaySceneBuilder::BuildBeard() {
    if (IsHairScene()) {
        auto* steps = controllerObject_->GetComponent<HairToolController>();
        if (customer_->GetComponent<LoadHair>()) {
            // The hair-tool controller counts the pieces of the model LoadHair puts on, once
            // it is there: LoadHair's first frame runs before this one.
            if (steps) {
                GameManager* manager = manager_;
                controllerObject_->AddComponent<FirstFrameCall>([steps, manager] {
                    steps->allShortHairParent = manager->beardParent;
                    steps->Countinghair();
                });
            }
            return;
        }
        hairParent_ = &BuildPieces(row_.style, true);
        if (steps) steps->allShortHairParent = hairParent_;
        if (row_.kind == Kind::HairShape) manager_->beardParent = hairParent_;
        return;
    }
    // A wash scene's controller rebuilds the beard the cut left; the authored one is kept
    // for a level that rebuilds nothing.
    const std::string styleName = BeardStyleForTask();
    const std::string path = "BeardStyles/" + styleName;
    if (const auto style = world_.resources().Load<host::Template>(path)) {
        host::SceneObject& beard = world_.Instantiate(*style).root();
        beard.SetParent(customer_, false);
        manager_->beardParent = &beard;
        return;
    }
    manager_->beardParent = &BuildPieces(row_.style, false);
}

std::string GameplaySceneBuilder::BeardStyleForTask() const {
    // The task's target was written on one style: the customer must wear that one, or the
    // piece names the target lists would mean other pieces.
    const LevelController* levels = LevelController::instance.get();
    if (!levels || !levels->currentTask) return row_.style;
    // The recipes come with the assets; a scene built without them keeps its own style.
    std::error_code missing;
    if (!std::filesystem::exists(world_.resources().assetRoot() / "recipes.json", missing))
        return row_.style;
    std::string tag = levels->currentTask->taskTextAssetName;
    const std::string prefix = "Targets/";
    if (tag.rfind(prefix, 0) == 0) tag.erase(0, prefix.size());
    const content::TargetRecipes recipes =
        content::TargetRecipes::Load(world_.resources(), world_.log());
    const content::TargetRecipe* recipe = recipes.Find(tag);
    if (!recipe || recipe->kind == content::TargetRecipe::Kind::HairTools ||
        !world_.resources().Load<host::Template>("BeardStyles/" + recipe->style))
        return row_.style;
    return recipe->style;
}

void GameplaySceneBuilder::BuildCameraRig() {
    pivot_ = &scene_.CreateRoot("CameraPosition");
    auto& turn = pivot_->AddComponent<RotateFace>();
    // Half of a head of hair grows at the back: a hair cut turns the head round in seconds.
    if (IsHairScene()) turn.speed = kHairTurnSpeed;
    manager_->cameraPosition = pivot_;
    host::SceneObject& cameraObject = pivot_->CreateChild("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.SetLocalPosition({0.0f, 0.0f, kFarZ});
    auto& camera = cameraObject.AddComponent<host::Camera>();
    camera.nearClipPlane = kNearClip;
    cameraObject.AddComponent<host::CameraBrain>();

    // Path positions 0 to 3 run from the doorway view to the close-up of the face.
    host::SceneObject& track = scene_.CreateRoot("DollyTrack");
    auto& path = track.AddComponent<host::DollyPath>();
    path.waypoints.push_back({host::Vec3(0.25f, 0.1f, kFarZ), 0.0f});
    path.waypoints.push_back({host::Vec3(0.12f, 0.05f, -0.95f), 0.0f});
    path.waypoints.push_back({host::Vec3(0.04f, 0.0f, -0.7f), 0.0f});
    path.waypoints.push_back({host::Vec3(0.0f, 0.0f, kCloseUpZ), 0.0f});
    host::SceneObject& vcamObject = scene_.CreateRoot("DollyCamera");
    auto& vcam = vcamObject.AddComponent<host::VirtualCamera>();
    vcam.SetTrackedDolly(&path);
    manager_->vCam = &vcam;
}

void GameplaySceneBuilder::BuildTools() {
    manager_->allTools.assign(kToolSlots, {});
    gamePlay_->allTools.assign(kToolSlots, {});
    for (Tool tool : row_.toolBar) {
        host::SceneObject& root = BuildTool(tool);
        const auto slot = static_cast<size_t>(tool);
        manager_->allTools[slot] = &root;
        gamePlay_->allTools[slot] = &root;
        tools_.push_back(&root);
    }
}

host::SceneObject& GameplaySceneBuilder::BuildTool(Tool tool) {
    const std::string name = Utility::ToolName(tool);
    host::SceneObject& root = pivot_->CreateChild(name);
    root.SetActive(false);
    root.SetLocalPosition(kRestPosition);
    // The model below the root holds the look and the pick shape; a double tap turns it half
    // round, so the blade hangs from the root and keeps reaching into the face.
    host::SceneObject& model = root.CreateChild("Model");
    const auto toolMesh = world_.resources().Load<host::Mesh>("Mesh/Tool/" + name);
    const auto toolLook = world_.resources().Load<host::Material>("Material/Tool");
    if (toolMesh && toolLook) {
        // The look's model: its working point at the root, working side toward the face.
        model.CreateChild("Look").AddComponent<host::MeshRenderer>(toolMesh, toolLook);
    } else {
        const auto steel = Look("Material/Steel", {0.78f, 0.8f, 0.84f, 1.0f});
        const auto handle =
            Look("Material/Plastic " + name, {0.2f + 0.04f * static_cast<float>(tool), 0.35f,
                                              0.6f - 0.02f * static_cast<float>(tool), 1.0f});
        Shape(model, "Handle", "Mesh/Box", {0.0f, -0.03f, 0.0f}, {0.012f, 0.05f, 0.012f}, handle);
        Shape(
            model, "Head", IsWashTool(tool) ? "Mesh/Sphere" : "Mesh/Box", {0.0f, 0.0f, 0.01f},
            IsWashTool(tool) ? host::Vec3(0.015f, 0.006f, 0.01f) : host::Vec3(0.03f, 0.012f, 0.02f),
            steel);
    }
    host::SceneObject& pick = model.CreateChild("Pick");
    pick.SetTag(Tags::tools);
    pick.AddComponent<host::SphereVolume>(0.05f);
    // The held tool faces the camera, so the blade lies behind the root, reaching over the
    // depth of the face's front.
    host::SceneObject& blade = root.CreateChild("Blade");
    blade.SetLocalPosition({0.0f, 0.0f, -0.07f});
    blade.AddComponent<host::BoxVolume>(host::Vec3(0.03f, 0.012f, 0.12f));
    blade.AddComponent<CollisionDetection>();

    const auto shortBeard = Look("Material/BeardShort", kBeardBrown * 0.8f);
    // What a trimmed piece wears: short hair on a head of hair, short beard on a face.
    const auto trimmed =
        IsHairScene() ? Look("Material/HairShort", {0.34f, 0.25f, 0.19f, 1.0f}) : shortBeard;
    Tools* base = nullptr;
    switch (tool) {
        case Tool::RAZOR_1:
        case Tool::RAZOR_2:
        case Tool::RAZOR_3: {
            auto& razor = root.AddComponent<Razor>();
            razor.face = head_;
            base = &razor;
            break;
        }
        case Tool::TRIMMER_1:
        case Tool::TRIMMER_2:
        case Tool::TRIMMER_3:
            if (row_.kind == Kind::FreeMode) {
                auto& trimmer = root.AddComponent<TrimmerFreeMode>();
                for (int i = 0; i < 5; ++i)
                    trimmer.lMat.push_back(
                        i == 0 ? shortBeard
                               : Look("Material/Dye/ShortBeard " + std::to_string(i),
                                      {0.2f * static_cast<float>(i), 0.3f, 0.8f, 1.0f}));
                base = &trimmer;
            } else {
                auto& trimmer = root.AddComponent<Trimmer>();
                trimmer.mat = trimmed;
                base = &trimmer;
            }
            break;
        case Tool::SCISSOR:
            if (row_.shapeScissors)
                base = &root.AddComponent<ScissorForNewHairCut>();
            else
                base = &root.AddComponent<Scissor>();
            break;
        case Tool::SCISSORFORBEARD: {
            auto& scissor = root.AddComponent<ScissorForBeardCut>();
            scissor.mat = trimmed;
            base = &scissor;
            break;
        }
        case Tool::COMB_1:
        case Tool::COMB_2:
            base = &root.AddComponent<Comb>();
            break;
        case Tool::SHAVING_LOTION:
            base = &root.AddComponent<AfterShave_Lotion>();
            break;
        case Tool::SHOWER:
            base = &root.AddComponent<Shower>();
            break;
        case Tool::TOWEL:
            base = &root.AddComponent<Towel>();
            break;
        case Tool::PERFUME:
            base = &root.AddComponent<Perfume>();
            break;
        case Tool::COLORTOOL: {
            auto& brush = root.AddComponent<ColorBrush>();
            brush.hLongMat = Look("Material/Hair", {0.2f, 0.13f, 0.08f, 1.0f});
            brush.bLongMat = Look("Material/Beard", kBeardBrown);
            brush.hShortMat = Look("Material/HairShort", {0.2f, 0.13f, 0.08f, 1.0f});
            brush.bShortMat = shortBeard;
            for (int i = 0; i <= 4; ++i) {
                const host::Vec4 dye(0.25f * static_cast<float>(i), 0.2f,
                                     0.9f - 0.2f * static_cast<float>(i), 1.0f);
                const std::string n = std::to_string(i);
                brush.lLongHMat.push_back(Look("Material/Dye/LongHair " + n, dye));
                brush.lLongbMat.push_back(Look("Material/Dye/LongBeard " + n, dye));
                brush.lShortbMat.push_back(Look("Material/Dye/ShortBeard " + n, dye * 0.8f));
                if (i > 0) brush.colorbrush.push_back(Look("Material/DyeTip " + n, dye));
            }
            brush.colorportionOfTool = model.FindDescendant("Head");
            base = &brush;
            break;
        }
        case Tool::HEMOSTATIC_PENCIL:
            base = &root.AddComponent<HemostaticPencil>();
            break;
        case Tool::FOAM_BRUSH:
            base = &root.AddComponent<ShavingBrush>();
            break;
        case Tool::NONE:
            break;
    }
    if (base) base->defaultPos = kRestPosition;
    return root;
}

void GameplaySceneBuilder::BuildEffects() {
    const auto hairLook = Look("Material/FallingHair", kBeardBrown, "Particle");
    auto make = [hairLook](const std::string& name, int burst, float size) {
        return host::Template::Make(name, [hairLook, burst, size](host::SceneObject& root) {
            auto& effect = root.AddComponent<host::ParticleEffect>();
            effect.burst = burst;
            effect.emissionRate = 0.0f;
            effect.lifetime = 1.0f;
            effect.duration = 0.1f;
            (void)size;
            root.AddComponent<DisableObject>().timeToDisable = kFallSeconds;
        });
    };
    manager_->beardFallEffect = make("BeardFallEffect", 6, 0.01f);
    manager_->smallBeardFallEffect = make("SmallBeardFallEffect", 3, 0.006f);
}

void GameplaySceneBuilder::BuildWashSpots() {
    // Water drops over the beard area; the wash counts the ones each tool touches.
    spotParent_ = &customer_->CreateChild("WaterDrops");
    const auto water = Look("Material/Water", {0.6f, 0.8f, 1.0f, 0.6f});
    int index = 0;
    for (float y = -0.03f; y >= -0.08f; y -= 0.023f) {
        for (float x = -0.048f; x <= 0.0481f; x += 0.024f) {
            host::SceneObject& spot =
                Shape(*spotParent_, "Drop" + std::to_string(index++), "Mesh/Sphere",
                      SkinFacing(x, y).value(), host::Vec3(0.006f), water);
            spot.AddComponent<host::SphereVolume>(1.0f);
        }
    }
    if (auto* wash = controllerObject_->GetComponent<ToolController>())
        wash->allbeardparent = spotParent_;
}

void GameplaySceneBuilder::BuildFreeModePatches() {
    // Foam the brush lathers and the razor wipes, and scratches the razor shows on fast strokes.
    host::SceneObject& patches = customer_->CreateChild("FreeModePatches");
    const auto foam = Look("Material/Foam", {1.0f, 1.0f, 1.0f, 1.0f});
    const auto scratch = Look("Material/Scratch", {0.75f, 0.1f, 0.1f, 1.0f});
    for (int i = 0; i < 6; ++i) {
        const float x = -0.05f + 0.02f * static_cast<float>(i);
        host::SceneObject& patch =
            Shape(patches, "Foam" + std::to_string(i), "Mesh/Sphere", SkinFacing(x, -0.07f).value(),
                  {0.015f, 0.015f, 0.005f}, foam);
        patch.SetTag(Tags::Foam);
        patch.AddComponent<host::SphereVolume>(1.0f);
        patch.GetComponent<host::Renderer>()->SetEnabled(false);
        host::SceneObject& cut =
            Shape(patches, "Scratch" + std::to_string(i), "Mesh/Box", SkinFacing(x, -0.05f).value(),
                  {0.02f, 0.003f, 0.003f}, scratch);
        cut.SetTag(Tags::Scratch);
        cut.AddComponent<host::SphereVolume>(4.0f);
        cut.GetComponent<host::Renderer>()->SetEnabled(false);
    }
}
