/*
 * Carries a task from scene start to score. The first frame builds the piece lists, reads the
 * target and starts the camera's approach, during which a press only speeds the camera up.
 * Afterwards OnFrame sorts each press into interface, tool or face, and tool code hears of it
 * through the events. TaskCompleted scores the lists and hands the outcome to the level
 * controller.
 */
#include "core/GameManager.h"

#include <string>

#include "core/Tags.h"
#include "core/TargetShape.h"
#include "core/TaskScoring.h"
#include "host/Button.h"
#include "host/Camera.h"
#include "host/CameraBrain.h"
#include "host/ContactVolume.h"
#include "host/Input.h"
#include "host/Interface.h"
#include "host/RectTransform.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/Template.h"
#include "host/Text.h"
#include "host/TrackedDolly.h"
#include "host/VirtualCamera.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "presentation/RotateFace.h"
#include "presentation/TutorialController.h"
#include "tools/ToolController.h"
#include "tools/Tools.h"

namespace {

// The dolly path runs from 0 (far) to 3 (close-up).
constexpr float kDollyEnd = 3.0f;
constexpr float kSkipSpeed = 5.0f;
constexpr float kFlipDegrees = 180.0f;

// The tool a pick shape belongs to: its parent if that carries the tool, else the grandparent.
Tools* ToolOfPickShape(host::SceneObject& pick) {
    host::SceneObject* parent = pick.parent();
    if (!parent) return nullptr;
    if (auto* tool = parent->GetComponent<Tools>()) return tool;
    return parent->parent() ? parent->parent()->GetComponent<Tools>() : nullptr;
}

}  // namespace

GameManager::GameManager() = default;

void GameManager::OnCreate() {
    instance = this;
    host::SettingsStore& settings = world().settings();
    // Written on every creation, so the default tools count as owned even with an empty save.
    for (Utility::Tool tool : Utility::DEFAULT_OWNED_TOOLS)
        settings.SetInt(Utility::ToolName(tool), 1);
    TotalCoin(settings.GetInt(Utility::COIN, 0));
}

// Field, label and saved setting change together here; writing totalCoin directly would leave the
// other two behind.
void GameManager::TotalCoin(int value) {
    totalCoin = value;
    if (host::Text* text = totalCoinText.get()) text->text = std::to_string(value);
    world().settings().SetInt(Utility::COIN, value);
}

void GameManager::OnFirstFrame() {
    world().Get<host::Input>().SetMultiTouchEnabled(false);
    // The routine waits a frame before it first moves the dolly, so the starting position is set
    // here.
    SetDollyPosition(0.0f);
    StartRoutine(MoveDollyCamera());
    currentSelectedTools = Utility::Tool::NONE;
    if (beardParent) GetAllBeardDetails();
    // LoadTarget can return early without a target; this empty list is then what scoring reads.
    taskBeard = std::make_shared<BeardList>();
    LoadTarget();
    if (host::Button* done = doneButton.get()) done->interactable = false;
}

void GameManager::LoadTarget() {
    const LevelController* levels = LevelController::instance.get();
    // Gameplay scenes are entered through level or free-mode selection, which set the task;
    // without one there is no target to read and the task scores against an empty shape.
    if (!levels || !levels->currentTask) {
        world().log().Write("GameManager: no current task, the target shape is empty");
        return;
    }
    // Stored before the text is read, because ReadFileAndStoreData passes the name on to the
    // reader.
    taskAssetName = levels->currentTask->taskTextAssetName;
    task = world().resources().LoadText(taskAssetName);
    if (!task) {
        world().log().Write("GameManager: target shape " + taskAssetName + " not found");
        return;
    }
    taskBeard = ReadFileAndStoreData(*task);
}

// Lists the active children, each as Large whatever data the piece carries. allBeard starts afresh
// while currentBeard is appended to, so call this while currentBeard is empty.
void GameManager::GetAllBeardDetails() {
    allBeard = std::make_shared<BeardList>();
    const host::SceneObject* parent = beardParent.get();
    if (!parent) return;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        const host::SceneObject& piece = parent->child(i);
        if (!piece.activeInHierarchy()) continue;
        // Each list gets a record of its own, so changing one in currentBeard leaves allBeard as
        // the untouched starting state.
        allBeard->push_back(std::make_shared<BeardDetails>(piece.name(), BeardType::Large));
        currentBeard->push_back(std::make_shared<BeardDetails>(piece.name(), BeardType::Large));
    }
}

SharedBeardList GameManager::ReadFileAndStoreData(const std::string& text) {
    return std::make_shared<BeardList>(TargetShape::Read(text, taskAssetName, world().log()));
}

void GameManager::SetDollyPosition(float position) {
    host::VirtualCamera* camera = vCam.get();
    if (!camera) return;
    if (host::TrackedDolly* dolly = camera->trackedDolly()) dolly->pathPosition = position;
}

host::Routine GameManager::MoveDollyCamera() {
    isDollyCameraMoving = true;
    speedOfDolly = 1.0f;
    float t = 0.0f;
    co_await host::NextFrame{};
    for (;;) {
        // t is the share of the path covered, summed frame by frame so that a change of speed
        // causes no jump. With totalTime 14 and speed 1 the approach takes 14 seconds; a press
        // after 7 seconds raises the speed to 5 and cuts the remaining 7 seconds to 1.4.
        t += world().time().deltaTime() / totalTime * speedOfDolly;
        SetDollyPosition(host::Lerp(0.0f, kDollyEnd, t));
        if (t >= 1.0f) break;
        co_await host::NextFrame{};
    }
    // The last step can carry t past 1, so the exact end is set once more.
    SetDollyPosition(kDollyEnd);
    // isDollyCameraMoving stays true during this pause, so OnFrame still ignores touches on tools
    // and face.
    co_await host::WaitSeconds{1.0f};

    // From here on the camera stays where the approach left it, so face rotation can move it.
    if (host::Camera* camera = host::Camera::main(world()))
        if (auto* brain = camera->object().GetComponent<host::CameraBrain>())
            brain->SetEnabled(false);
    // Clearing the flag from outside before this point holds the event back. Handlers run while it
    // is still true.
    if (OnCompleteDollyCamera.HasHandlers() && isDollyCameraMoving) OnCompleteDollyCamera.Raise();
    isDollyCameraMoving = false;
}

void GameManager::SkipDollyCam() {
    if (world().Get<host::Input>().pointerWentDown()) speedOfDolly = kSkipSpeed;
}

bool GameManager::RaycastPointer(const host::Vec2& position) {
    const host::Camera* camera = host::Camera::main(world());
    // Reset first, so that a cast that cannot run for want of a camera leaves no object from an
    // earlier hit.
    hitforcheckRotate = {};
    return camera && world().Get<host::Physics>().Raycast(*camera, position, hitforcheckRotate);
}

void GameManager::OnFrame() {
    const host::Input& input = world().Get<host::Input>();
    const host::Vec2 position = input.pointerPosition();
    // Stands before the return below, since the speed-up matters only while the camera moves.
    if (input.pointerWentDown()) speedOfDolly = kSkipSpeed;
    if (isDollyCameraMoving) return;

    // Runs before this press is sorted below, so FlipTappedTool sees isMouseOnUI as the previous
    // press left it.
    UpdateEditor();

    if (input.pointerWentDown()) {
        if (world().Get<host::Interface>().IsPointerOverUi(position)) {
            isMouseOnUI = true;
        } else {
            isMouseOnUI = false;
            PickUpOrEmptyHand(position);
        }
    }

    // isMouseOnUI is decided at the press and kept while the pointer is held, so a finger sliding
    // from a button onto the face does not turn it. With a tool in hand, OnSelectTool is raised on
    // every held frame, not once.
    if (input.pointerHeld() && !isMouseOnUI) {
        if (currentSelectedTools == Utility::Tool::NONE) {
            if (RotateFace* rotate = FaceRotation()) rotate->Calculate(host::Vec3(position, 0.0f));
        } else {
            OnSelectTool.Raise();
        }
    }

    // The tool stays selected after the release; a later press on empty space sets it back to
    // NONE.
    if (input.pointerWentUp() && currentSelectedTools != Utility::Tool::NONE)
        OnDeselectTool.Raise();
}

void GameManager::PickUpOrEmptyHand(const host::Vec2& position) {
    host::SceneObject* hit = RaycastPointer(position) ? hitforcheckRotate.object.get() : nullptr;
    // A pick shape whose tool root carries no tool is an authoring slip; it is treated as a
    // touch on empty space rather than picking up nothing.
    Tools* tool = hit && hit->CompareTag(Tags::tools) ? ToolOfPickShape(*hit) : nullptr;
    if (tool) {
        tool->object().SetParent(nullptr, true);
        tool->IsSelected(true);
        // Taken from the index last given to SelectTool, not from the tool that was hit, so
        // positions in allTools must agree with the numbers of Utility::Tool. It is set before
        // OnTapTool so that handlers can read it.
        currentSelectedTools = static_cast<Utility::Tool>(currentActivatedTools);
        OnTapTool.Raise();
        return;
    }
    swipeVelocity = 0.0f;
    currentSelectedTools = Utility::Tool::NONE;
    // The press position becomes the starting point for the rotation that OnFrame asks for while
    // the pointer is held.
    if (RotateFace* rotate = FaceRotation()) rotate->initialPos = position;
}

RotateFace* GameManager::FaceRotation() const {
    const host::SceneObject* pivot = cameraPosition.get();
    return pivot ? pivot->GetComponent<RotateFace>() : nullptr;
}

// Detects a double tap by the time since the last single tap. With a threshold of 0.35, presses at
// 10.0 and 10.3 seconds flip the tool, while one at 10.4 counts as a new first tap.
void GameManager::UpdateEditor() {
    const host::Input& input = world().Get<host::Input>();
    const float now = static_cast<float>(world().time().time());
    if (input.pointerWentDown()) {
        if (now < tapTimer + tapThreshold) {
            tap = false;
            FlipTappedTool(input.pointerPosition());
            return;
        }
        tap = true;
        tapTimer = now;
    }
    if (tap && now > tapTimer + tapThreshold) tap = false;
}

void GameManager::FlipTappedTool(const host::Vec2& position) {
    if (!RaycastPointer(position) || isMouseOnUI) return;
    host::SceneObject* hit = hitforcheckRotate.object.get();
    if (!hit || !hit->CompareTag(Tags::tools)) return;
    // Only a model part one level below the tool's root turns; the root keeps its rotation.
    host::SceneObject* model = hit->parent();
    if (!model || model->GetComponent<Tools>()) return;
    if (TutorialController* tutorial = TutorialController::instance.get()) {
        // While a tutorial is present, flips before step 5 are ignored; from then on the tutorial
        // is told of each one.
        if (tutorial->tutorialstep < 5) return;
        tutorial->TaskTutorials();
    }
    host::Vec3 angles = model->localEulerAngles();
    angles.y += kFlipDegrees;
    model->SetLocalEulerAngles(angles);
}

// The index is kept even when it is out of range, so -1 simply hides every tool. Hiding all first
// leaves at most one tool of the list active.
void GameManager::SelectTool(int index) {
    currentActivatedTools = index;
    DisableAllTool();
    if (index < 0 || static_cast<size_t>(index) >= allTools.size()) return;
    if (host::SceneObject* tool = allTools[static_cast<size_t>(index)].get()) tool->SetActive(true);
}

// Makes every tool button clickable; it switches none off.
void GameManager::AllUitoolsDeactivate() {
    for (const auto& button : alltoolButton)
        if (host::Button* b = button.get()) b->interactable = true;
}

void GameManager::DisableAllTool() {
    for (const auto& tool : allTools)
        if (host::SceneObject* object = tool.get()) object->SetActive(false);
}

void GameManager::CanClickDoneButton() {
    host::Button* done = doneButton.get();
    if (done && !done->interactable) done->interactable = true;
}

void GameManager::ShowBuyPopUp(int toolIndex) {
    // Covers a negative index, one past the end and an empty entry, so the lookup further down
    // needs no check.
    const bool known = toolIndex >= 0 && static_cast<size_t>(toolIndex) < allPopUp.size() &&
                       allPopUp[static_cast<size_t>(toolIndex)];
    // Pausing with no pop-up to close would freeze the task for good.
    if (!known || !popUpParent) {
        world().log().Write("GameManager: no purchase pop-up for tool " +
                            std::to_string(toolIndex));
        return;
    }
    popUpParent->SetActive(true);
    host::SceneObject& popUp =
        world().Instantiate(*allPopUp[static_cast<size_t>(toolIndex)], popUpParent.get());
    if (auto* rect = popUp.GetComponent<host::RectTransform>())
        rect->anchoredPosition = host::Vec2(0.0f);
    popUp.SetLocalScale(host::Vec3(1.0f, 1.0f, 0.0f));
    // This class does not set the scale back, so the code that closes the pop-up has to.
    world().time().SetTimeScale(0.0f);
}

// Takes no coins and stores no ownership itself; that is left to the handlers of the event.
void GameManager::BuyTool(const std::string& toolName) {
    OnCompletePurchaseTool.Raise(toolName);
}

TaskScoring::Result GameManager::Score() const {
    const LevelController* levels = LevelController::instance.get();
    if (!levels || !levels->currentLevelObjective || !levels->currentTask) return {};
    const auto& tasks = levels->currentLevelObjective->allTask;
    // A negative counter turns into a huge unsigned number, so the single bounds check below
    // covers both ends and falls back to the current task's own type.
    const size_t k = static_cast<size_t>(levels->taskCounter);
    const TaskType listedType =
        k < tasks.size() && tasks[k] ? tasks[k]->taskType : levels->currentTask->taskType;

    const ToolController* wash = ToolController::instance.get();
    // A wash scene without its controller has done no step; it must not score as passed.
    if (listedType == TaskType::BeardWash && !wash) return {Utility::FAILED, 0.0f, false};
    // The values bind by position. The two task types stand side by side, so swapping them would
    // still compile. The three lists are dereferenced and must not be null.
    return TaskScoring::TaskCompleted({
        *allBeard,
        *currentBeard,
        *taskBeard,
        levels->currentLevelObjective->levelNumber,
        listedType,
        levels->currentTask->taskType,
        wash ? wash->activeToolIndex : 0,
        wash ? static_cast<int>(wash->uiTools.size()) : 0,
    });
}

void GameManager::TaskCompleted() {
    DisableAllTool();
    LevelController* levels = LevelController::instance.get();
    // Score would answer this case with a default result, so it is caught here before any status
    // is passed on.
    if (!levels || !levels->currentLevelObjective || !levels->currentTask) {
        world().log().Write("GameManager: no current task to score");
        return;
    }
    const TaskScoring::Result result = Score();
    // currentTask is used again below, so this call must leave it set.
    levels->UpdateTaskStatus(result.status);
    if (result.storeBeardForWash && beardParent) {
        world().settings().SetString(Utility::LAST_BEARD_STYLE, beardParent->name());
        levels->currentBeardForBeardWash = currentBeard;
    }
    levels->currentTask->percentageDone = result.percentageDone;
}
