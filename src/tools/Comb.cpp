#include "tools/Comb.h"

#include <algorithm>

#include "core/GameManager.h"
#include "host/Camera.h"
#include "host/ContactVolume.h"
#include "host/Input.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "menus/SoundController.h"
#include "tools/HairToolController.h"

namespace {

// Below the eyes the comb turns this far (about the view axis, down toward the hand)...
constexpr float kBelowEyesLean = 55.0f;
// ...at this many degrees a second, so crossing the eyes' line is a swing, not a jump.
constexpr float kLeanSpeed = 480.0f;

}  // namespace

void Comb::AddOwnHandlers(GameManager& manager) {
    // A step of lean each held frame; put away, it keeps its lean as it glides home rather
    // than snapping round, and the next stroke swings it from there.
    handlers.Add(manager.OnSelectTool.Subscribe(this, [this] { LeanAwayFromTheEyes(); }));
    // The hair cut of the moment the comb came out; held weakly, since it may end first.
    host::Ref<HairToolController> hair = HairToolController::instance;
    if (!hair) return;
    handlers.Add(manager.OnDeselectTool.Subscribe(this, [hair] {
        if (HairToolController* controller = hair.get()) controller->OnDeselectTool();
    }));
}

void Comb::OnCollisionDetection(host::ContactVolume& other) {
    if (!IsOnHead(other) || !canDetectCollision) return;
    if (SoundController* sound = SoundController::instance.get()) sound->CombSound();
    if (HairToolController* hair = HairToolController::instance.get()) hair->ToolCollide(other);
    ShowMesh(other, true);
}

void Comb::LeanAwayFromTheEyes() {
    const host::SceneObject* eyeObject = eyes.get();
    const host::Renderer* eyeLook = eyeObject ? eyeObject->GetComponent<host::Renderer>() : nullptr;
    const host::Camera* camera = host::Camera::main(world());
    if (!eyeLook || !camera || !isSelected) return;
    const float eyesY = camera->WorldToScreenPoint(eyeLook->bounds().center()).y;
    const float target =
        world().Get<host::Input>().pointerPosition().y < eyesY ? kBelowEyesLean : 0.0f;
    const float step = kLeanSpeed * world().time().deltaTime();
    lean_ += std::clamp(target - lean_, -step, step);
    if (host::SceneObject* model = look.get()) model->SetLocalEulerAngles({0.0f, 0.0f, lean_});
}
