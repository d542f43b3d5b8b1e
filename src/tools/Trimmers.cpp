#include "tools/Trimmers.h"

#include "core/GameManager.h"
#include "menus/SoundController.h"

void Trimmers::OnEnable() {
    Tools::OnEnable();
    if (GameManager* manager = AddBaseHandlers()) {
        manager->OnTapTool.Add<Trimmers>(this, &Trimmers::PlaySound);
        manager->OnDeselectTool.Add<Trimmers>(this, &Trimmers::StopSound);
    }
}

void Trimmers::OnDisable() {
    if (GameManager* manager = RemoveBaseHandlers()) {
        manager->OnTapTool.Remove<Trimmers>(this, &Trimmers::PlaySound);
        manager->OnDeselectTool.Remove<Trimmers>(this, &Trimmers::StopSound);
    }
}

void Trimmers::PlaySound() {
    if (SoundController::instance) SoundController::instance->TrimmerSound(true);
}

void Trimmers::StopSound() {
    if (SoundController::instance) SoundController::instance->TrimmerSound(false);
}
