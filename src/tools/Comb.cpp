#include "tools/Comb.h"

#include "core/GameManager.h"
#include "host/ContactVolume.h"
#include "menus/SoundController.h"
#include "tools/HairToolController.h"

void Comb::OnEnable() {
    CareTool::OnEnable();
    if (host::Ref<HairToolController> hair = HairToolController::instance) {
        Subscribe(&GameManager::OnDeselectTool, [hair] {
            if (HairToolController* controller = hair.get()) controller->OnDeselectTool();
        });
    }
}

void Comb::OnCollisionDetection(host::ContactVolume& other) {
    if (!IsOnHead(other) || !canDetectCollision) return;
    if (SoundController* sound = SoundController::instance.get()) sound->CombSound();
    if (HairToolController* hair = HairToolController::instance.get()) hair->ToolCollide(other);
    ShowMesh(other, true);
}
