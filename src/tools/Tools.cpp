/*
 * Moves a hand tool with the finger and glides it home on release. IsSelected(true) records the
 * gap between touch and tool, Shaving takes a fresh reading on OnSelectTool and keeps that gap,
 * and OnDeselect sets canLerp so that OnFrame glides back. CheckRaycastMouse also sets the stroke
 * gate, canDetectCollision, for derived tools to test in their collision rule.
 */
#include "tools/Tools.h"

#include <sstream>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "host/Button.h"
#include "host/Camera.h"
#include "host/ContactVolume.h"
#include "host/Input.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "presentation/TutorialController.h"

namespace {

// The tool's aim point is lifted by this many pixels whatever its own lift is, so tools with
// another lift tilt toward or away from the camera.
constexpr float kAimLift = 20.0f;
// Distance to the rest position below which the glide snaps home.
constexpr float kSnapDistance = 0.05f;

}  // namespace

Tools::Tools() = default;

void Tools::OnEnable() {
    object().SetLocalPosition(defaultPos);
    GameManager* manager = GameManager::instance.get();
    if (!manager) return;
    handlers.Add(manager->OnSelectTool.Subscribe<Tools>(this, &Tools::Shaving));
    handlers.Add(manager->OnDeselectTool.Subscribe<Tools>(this, &Tools::OnDeselect));
    AddOwnHandlers(*manager);
}

void Tools::OnDisable() {
    handlers.EndAll();
}

void Tools::IsSelected(bool value) {
    isSelected = value;
    if (!value) return;
    // This reading also makes the press the start of the stroke, so the next differ is not
    // measured from where the last stroke ended. With the touch at x 5 and the tool at 2 the
    // offset is 3; a finger moved to 6 then puts the tool at 3.
    const TouchDetect touch = CheckRaycastMouse();
    offset = touch.pos - object().position();
}

host::Vec3 Tools::TouchToWorld(const host::Camera& camera, float lift, float depth) const {
    const host::Vec2 touch = world().Get<host::Input>().pointerPosition();
    return camera.ScreenToWorldPoint(host::Vec3(touch.x, touch.y + lift, depth));
}

TouchDetect Tools::CheckRaycastMouse() {
    previousTouchPos = currentTouchPos;
    // Without a main camera the position stays as it was, so the difference is zero.
    if (const host::Camera* camera = host::Camera::main(world()))
        currentTouchPos = TouchToWorld(*camera, yOffset, camera->nearClipPlane + zOffset);
    differ = currentTouchPos - previousTouchPos;
    v2SwipeSpeed = host::Vec2(differ.x, differ.y);

    std::ostringstream line;
    line << glm::length(v2SwipeSpeed) << "v2swipespeed...........";
    world().log().Write(line.str());

    // Strictly downward: with canEraseFromUpSide set, a finger held still shuts the gate too.
    canDetectCollision = !canEraseFromUpSide || differ.y < 0.0f;
    return TouchDetect{currentTouchPos};
}

void Tools::Shaving() {
    // Cleared before the pointer check, so selecting stops a glide still under way.
    canLerp = false;
    if (!world().Get<host::Input>().pointerHeld()) return;
    const TouchDetect touch = CheckRaycastMouse();
    object().SetPosition(touch.pos - offset);
    if (const host::Camera* camera = host::Camera::main(world()))
        object().LookAt(TouchToWorld(*camera, kAimLift, camera->nearClipPlane));
}

void Tools::OnDeselect() {
    GameManager* manager = GameManager::instance.get();
    if (manager && manager->cameraPosition) object().SetParent(manager->cameraPosition.get(), true);
    canLerp = true;
    isSelected = false;

    TutorialController* tutorial = TutorialController::instance.get();
    const host::Button* done = manager ? manager->doneButton.get() : nullptr;
    if (tutorial && tutorial->tutorialstep == 4 && done && done->interactable)
        tutorial->TaskTutorials();
}

void Tools::OnFrame() {
    if (!canLerp) return;
    host::SceneObject& self = object();
    // At speed 5 and a 0.02 second frame the tool moves at most 0.1 units.
    const host::Vec3 step =
        host::MoveTowards(self.localPosition(), defaultPos, lerpSpeed * world().time().deltaTime());
    self.SetLocalPosition(step);
    if (glm::distance(step, defaultPos) < kSnapDistance) {
        canLerp = false;
        self.SetLocalPosition(defaultPos);
        self.SetLocalEulerAngles(host::Vec3(0.0f));
    }
}

void Tools::CollideObject(host::ContactVolume& other) {
    if (!isSelected || canLerp) return;
    // A devider contact leaves the done button alone yet still reaches the tool's own rule.
    if (!other.object().CompareTag(Tags::devider) && GameManager::instance)
        GameManager::instance->CanClickDoneButton();
    OnCollisionDetection(other);
}

void Tools::OnCollisionDetection(host::ContactVolume& /*other*/) {}
