#include "tools/Comb.h"

#include "core/GameManager.h"
#include "host/ContactVolume.h"
#include "menus/SoundController.h"
#include "tools/HairToolController.h"

void Comb::AddOwnHandlers(GameManager& manager) {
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
