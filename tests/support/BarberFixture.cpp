/*
 * Builds a playable scene in code and moves a finger through it frame by frame. The constructor
 * writes the target file and sets the asset root first, then makes the materials and effects, and
 * last loads the scene, which runs Build and fills the public pointers. The stroke helpers share
 * lastPointer_: PressAndMove sets it on the tool, MoveHeld carries it along, and Release lifts it
 * there. Strokes are aimed at the plane the tools are held in at the close-up, so SkipApproach
 * should come before them.
 */
#include "support/BarberFixture.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/Beard.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "host/Button.h"
#include "host/Camera.h"
#include "host/CameraBrain.h"
#include "host/Canvas.h"
#include "host/DollyPath.h"
#include "host/Image.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/ParticleEffect.h"
#include "host/RectTransform.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"
#include "host/Template.h"
#include "host/Text.h"
#include "host/VirtualCamera.h"
#include "levels/LevelController.h"
#include "presentation/RotateFace.h"
#include "tools/CollisionDetection.h"
#include "tools/DisableObject.h"
#include "tools/PoolManager.h"
#include "tools/Razor.h"
#include "tools/Scissor.h"
#include "tools/ScissorForBeardCut.h"
#include "tools/ScissorForNewHairCut.h"
#include "tools/Tools.h"
#include "tools/Trimmer.h"
#include "tools/TrimmerFreeMode.h"

namespace {

constexpr float kNearClip = 0.1f;
// The close-up end of the dolly: the held tools' plane then lies just in front of the face.
constexpr float kCloseUpZ = -0.45f;
constexpr float kFarZ = -1.2f;
// The pick shape wraps the whole model, blade included, so a touch on the tool finds it first
// whichever way the tool is turned.
constexpr float kPickRadius = 0.05f;
// Blade and piece touch within 0.015 + 0.012 = 0.027, less than the spacing of 0.04, so a stroke
// centred on one column leaves its neighbours alone.
constexpr float kBladeRadius = 0.015f;
// The held tool faces the camera, so a blade behind its root reaches the face.
constexpr float kBladeReach = -0.03f;
// Must exceed the highest tool index in use, kBeardScissor at 14; slots without a tool stay empty.
constexpr int kToolSlots = 18;

void AddSphere(host::SceneObject& object, float radius) {
    object.AddComponent<host::SphereVolume>(radius);
}

std::shared_ptr<host::Template> FallEffect(const std::string& name) {
    return host::Template::Make(name, [](host::SceneObject& root) {
        root.AddComponent<DisableObject>();
        root.AddComponent<host::ParticleEffect>();
        root.CreateChild("Hair");
    });
}

}  // namespace

BarberFixture::BarberFixture(BarberFixtureOptions options) : options_(std::move(options)) {
    // Process id and object address together keep apart the folders of parallel test processes and
    // of several fixtures alive in one process.
    assets_ = std::filesystem::temp_directory_path() /
              ("qv_fixture_" + std::to_string(::getpid()) + "_" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(assets_ / "Targets");
    // An empty target leaves the folder without a file. The temporary stream closes at the end of
    // its statement, so the text is fully written before the scene loads.
    if (!options_.target.empty())
        std::ofstream(assets_ / "Targets" / "fixture.txt", std::ios::binary) << options_.target;
    world.resources().SetAssetRoot(assets_);
    world.log().SetSink({});

    longLook = host::Material::Make("LongBeard", "Standard");
    shortLook = host::Material::Make("ShortBeard", "Standard");
    for (int i = 0; i < 5; ++i)
        dyedShortLooks.push_back(host::Material::Make("ShortDye" + std::to_string(i), "Standard"));
    largeFall = FallEffect("BeardFall");
    smallFall = FallEffect("SmallBeardFall");

    // Capturing this is sound because world is a member and so does not outlive the fixture.
    // Everything Build hands out, such as materials and effects, must exist by now.
    world.RegisterScene("Fixture", [this](host::Scene& scene, host::World&) { Build(scene); });
    world.LoadSceneNow("Fixture");
}

BarberFixture::~BarberFixture() {
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(assets_, ec);
}

// Meant to run once per fixture: pieces and spots are appended to and not cleared, so a second run
// would mix in the first run's pointers.
void BarberFixture::Build(host::Scene& scene) {
    // The level controller outlives gameplay scenes; here it is simply the first object.
    host::SceneObject& levelObject = scene.CreateRoot("LevelController");
    levels = &levelObject.AddComponent<LevelController>();
    task = std::make_shared<Task>();
    task->taskType = TaskType::BeardCut;
    // Named without its extension; the file on disk is Targets/fixture.txt below the asset root.
    task->taskTextAssetName = "Targets/fixture";
    levels->currentLevelObjective = std::make_shared<LevelObjective>();
    levels->currentLevelObjective->levelNumber = options_.levelNumber;
    levels->currentLevelObjective->allTask.push_back(task);
    levels->currentTask = task;

    host::SceneObject& managerObject = scene.CreateRoot("GameManager");
    manager = &managerObject.AddComponent<GameManager>();

    // Parent of both the camera and the tools, so turning it carries them together around the
    // face. It must exist before the AddTool calls below.
    pivot = &scene.CreateRoot("CameraPosition");
    pivot->AddComponent<RotateFace>();
    mainCamera = &pivot->CreateChild("Main Camera");
    mainCamera->SetTag("MainCamera");
    mainCamera->SetLocalPosition(host::Vec3(0.0f, 0.0f, kFarZ));
    auto& camera = mainCamera->AddComponent<host::Camera>();
    camera.nearClipPlane = kNearClip;
    mainCamera->AddComponent<host::CameraBrain>();

    // Four waypoints, so that path positions 0 to 3 run from far to the close-up.
    host::SceneObject& track = scene.CreateRoot("DollyTrack");
    auto& path = track.AddComponent<host::DollyPath>();
    for (float z : {kFarZ, -0.95f, -0.7f, kCloseUpZ})
        path.waypoints.push_back({host::Vec3(0.0f, 0.0f, z), 0.0f});
    host::SceneObject& vcamObject = scene.CreateRoot("DollyCamera");
    auto& vcam = vcamObject.AddComponent<host::VirtualCamera>();
    vcam.SetTrackedDolly(&path);
    manager->vCam = &vcam;

    // Without a beard, the beard pointer stays null and pieces stays empty, so Piece throws for
    // any position.
    if (options_.beardParent) {
        beard = &scene.CreateRoot("Medium_Beard");
        for (int row = 0; row < options_.rows; ++row) {
            for (int column = 0; column < options_.columns; ++column) {
                // Row by row, so a piece's name is also its index in pieces: with four columns,
                // column 2 of row 1 is 1 * 4 + 2 = 6.
                host::SceneObject& piece =
                    beard->CreateChild(std::to_string(row * options_.columns + column));
                piece.SetTag(Tags::Beard);
                piece.SetLocalPosition(PieceCentre(column, row));
                piece.AddComponent<Beard>();
                piece.AddComponent<host::MeshRenderer>().SetMaterial(longLook);
                AddSphere(piece, kPieceRadius);
                pieces.push_back(&piece);
            }
        }
        manager->beardParent = beard;
    }
    // Coverage spots below the beard, out of the strokes' way.
    host::SceneObject& spotParent = scene.CreateRoot("WaterDrops");
    for (int i = 0; i < 4; ++i) {
        host::SceneObject& spot = spotParent.CreateChild("Drop" + std::to_string(i));
        // The x positions are -0.06, -0.02, 0.02 and 0.06. With the default three rows a column
        // stroke goes no lower than y = -0.12, well clear of -0.2.
        spot.SetLocalPosition(host::Vec3(-0.06f + 0.04f * static_cast<float>(i), -0.2f, 0.0f));
        spot.AddComponent<host::MeshRenderer>().SetMaterial(longLook);
        AddSphere(spot, kPieceRadius);
        spots.push_back(&spot);
    }

    pools = &scene.CreateRoot("PoolManager");
    pools->AddComponent<PoolManager>();
    manager->beardFallEffect = largeFall;
    manager->smallBeardFallEffect = smallFall;

    razor = &AddTool<Razor>("Razor");
    trimmer = &AddTool<Trimmer>("Trimmer");
    trimmer->mat = shortLook;
    freeTrimmer = &AddTool<TrimmerFreeMode>("TrimmerFreeMode");
    freeTrimmer->lMat = dyedShortLooks;
    hairScissor = &AddTool<ScissorForNewHairCut>("ScissorForNewHairCut");
    scissor = &AddTool<Scissor>("Scissor");
    beardScissor = &AddTool<ScissorForBeardCut>("ScissorForBeardCut");
    beardScissor->mat = shortLook;
    manager->allTools.assign(kToolSlots, {});
    manager->allTools[kRazor] = &razor->object();
    manager->allTools[kTrimmer] = &trimmer->object();
    manager->allTools[kFreeTrimmer] = &freeTrimmer->object();
    manager->allTools[kHairScissor] = &hairScissor->object();
    manager->allTools[kScissor] = &scissor->object();
    manager->allTools[kBeardScissor] = &beardScissor->object();
    manager->cameraPosition = pivot;
    // The one tool that starts active; the others stay as AddToolObject left them.
    razor->object().SetActive(true);

    // The interface: the Done button in the bottom-left corner and the coin count.
    host::SceneObject& canvasObject = scene.CreateRoot("Canvas");
    canvasObject.AddComponent<host::Canvas>();
    host::SceneObject& doneObject = canvasObject.CreateChild("Done");
    auto& rect = doneObject.AddComponent<host::RectTransform>();
    rect.anchorMin = rect.anchorMax = host::Vec2(0.0f, 0.0f);
    // DonePoint returns these same numbers, so the two must change together.
    rect.anchoredPosition = host::Vec2(160.0f, 100.0f);
    rect.sizeDelta = host::Vec2(240.0f, 120.0f);
    doneObject.AddComponent<host::Image>();
    done = &doneObject.AddComponent<host::Button>();
    manager->doneButton = done;
    host::SceneObject& coinObject = canvasObject.CreateChild("Coins");
    coinObject.AddComponent<host::RectTransform>();
    coins = &coinObject.AddComponent<host::Text>();
    // The label is given no position of its own, so it must not catch touches meant for something
    // else.
    coins->raycastTarget = false;
    manager->totalCoinText = coins;
    popUpParent = &canvasObject.CreateChild("PopUps");
    popUpParent->AddComponent<host::RectTransform>();
    popUpParent->SetActive(false);
    manager->popUpParent = popUpParent;
}

host::SceneObject& BarberFixture::AddToolObject(const std::string& name) {
    host::SceneObject& root = pivot->CreateChild(name);
    // Inactive from the start, so the tool's resting place and materials can be set before it
    // runs.
    root.SetActive(false);
    root.SetLocalPosition(kRestPosition);
    // A model below the root holds the pick shape and the blade.
    host::SceneObject& model = root.CreateChild("Model");
    // PickPoint looks this child up by name and dereferences the result, so the name must stay in
    // step.
    host::SceneObject& pick = model.CreateChild("Pick");
    pick.SetTag(Tags::tools);
    // The radius of 0.05 encloses the blade, whose far edge lies 0.03 + 0.015 = 0.045 from the
    // model's centre.
    AddSphere(pick, kPickRadius);
    host::SceneObject& blade = model.CreateChild("Blade");
    blade.SetLocalPosition(host::Vec3(0.0f, 0.0f, kBladeReach));
    AddSphere(blade, kBladeRadius);
    blade.AddComponent<CollisionDetection>();
    return root;
}

// An index past the end throws, but a column outside the grid may not: with four columns, column 4
// of row 0 quietly gives column 0 of row 1.
host::SceneObject& BarberFixture::Piece(int column, int row) const {
    return *pieces.at(static_cast<size_t>(row * options_.columns + column));
}

// Centres the grid on the origin, with row 0 on top. For four columns and three rows, piece (0, 0)
// sits at x = -1.5 * 0.04 = -0.06 and y = 1 * 0.04 = 0.04.
host::Vec3 BarberFixture::PieceCentre(int column, int row) const {
    const float x = (static_cast<float>(column) - 0.5f * static_cast<float>(options_.columns - 1));
    const float y = (0.5f * static_cast<float>(options_.rows - 1) - static_cast<float>(row));
    return host::Vec3(x * kSpacing, y * kSpacing, 0.0f);
}

// The result holds for the camera's present position only, so pixels taken before the approach
// ends no longer match afterwards.
host::Vec2 BarberFixture::ScreenOf(const host::Vec3& point) const {
    const host::Camera& camera = *mainCamera->GetComponent<host::Camera>();
    const host::Vec3 screen = camera.WorldToScreenPoint(point);
    return host::Vec2(screen.x, screen.y);
}

host::Vec2 BarberFixture::PickPoint(const Tools& tool) const {
    return ScreenOf(tool.object().FindDescendant("Pick")->position());
}

host::Vec2 BarberFixture::DonePoint() const {
    return host::Vec2(160.0f, 100.0f);
}

host::Vec2 BarberFixture::EmptyPoint() const {
    return host::Vec2(1700.0f, 900.0f);
}

float BarberFixture::ToolPlaneZ() const {
    return kCloseUpZ + kNearClip + 0.32f;
}

void BarberFixture::SkipApproach() {
    // The approach starts on the first frame.
    driver.Step();
    driver.Tap(EmptyPoint());
    // The wait is capped at 60 * 20 = 1200, so an approach that never ends cannot hang the test.
    driver.RunUntil([this] { return !manager->isDollyCameraMoving; }, 60 * 20);
    driver.Step();
}

void BarberFixture::Select(int index) {
    manager->SelectTool(index);
}

void BarberFixture::PressAndMove(const Tools& tool, const std::vector<host::Vec3>& path,
                                 float pixelsPerFrame) {
    lastPointer_ = PickPoint(tool);
    driver.PointerDown(lastPointer_);
    // The press needs a frame of its own, so that the tool is in the hand before MoveHeld reads
    // its grab offset.
    driver.Step();
    MoveHeld(tool, path, pixelsPerFrame);
}

void BarberFixture::MoveHeld(const Tools& tool, const std::vector<host::Vec3>& path,
                             float pixelsPerFrame) {
    for (const host::Vec3& point : path) {
        // The finger sits below the touch point by the tool's lift, and the tool keeps its
        // grab offset from the touch point.
        const host::Vec2 goal = ScreenOf(point + tool.offset) - host::Vec2(0.0f, tool.yOffset);
        const float distance = glm::distance(goal, lastPointer_);
        // Rounding up keeps each move within the limit: 30 pixels at 12 a frame take 3 frames of
        // 10. A goal already reached still gets one frame, which also avoids dividing by zero
        // below.
        const int frames = std::max(1, static_cast<int>(std::ceil(distance / pixelsPerFrame)));
        const host::Vec2 from = lastPointer_;
        for (int i = 1; i <= frames; ++i) {
            // Measured from the leg's start each time, so rounding errors do not add up and the
            // last frame, with a fraction of 1, ends on the goal.
            lastPointer_ =
                from + (goal - from) * (static_cast<float>(i) / static_cast<float>(frames));
            driver.PointerMove(lastPointer_);
            driver.Step();
        }
    }
}

void BarberFixture::Release() {
    driver.PointerUp(lastPointer_);
    driver.Step();
}

void BarberFixture::Stroke(const Tools& tool, const std::vector<host::Vec3>& path,
                           float pixelsPerFrame) {
    PressAndMove(tool, path, pixelsPerFrame);
    Release();
    // Back at rest, so the next stroke finds the tool where the player would.
    driver.RunUntil([&tool] { return !tool.canLerp; }, 600);
}

std::vector<host::Vec3> BarberFixture::ColumnPath(int column, bool downward) const {
    // Around the beard's right side and over its top (or bottom), then along the column.
    const float z = ToolPlaneZ();
    const float x = PieceCentre(column, 0).x;
    const float top = PieceCentre(0, 0).y + 2.0f * kSpacing;
    const float bottom = PieceCentre(0, options_.rows - 1).y - 2.0f * kSpacing;
    // Two spacings of margin, 0.08, exceed the contact distance, so the sideways leg touches no
    // piece. For the default grid, column 0 downward runs from (0.14, 0.12) to (-0.06, 0.12) and
    // then to (-0.06, -0.12). A wider grid pushes the start further out: six columns give 0.1 +
    // 0.08 = 0.18.
    const float outside =
        std::max(kRestPosition.x, PieceCentre(options_.columns - 1, 0).x + 2.0f * kSpacing);
    const float start = downward ? top : bottom;
    const float end = downward ? bottom : top;
    return {host::Vec3(outside, start, z), host::Vec3(x, start, z), host::Vec3(x, end, z)};
}
