/*
 * Starts the trimmer sound on OnTapTool and stops it on OnDeselectTool; both subscriptions sit in
 * the base's handlers, so disabling the tool ends them.
 */
#include "tools/Trimmers.h"

#include "core/GameManager.h"
#include "menus/SoundController.h"

void Trimmers::AddOwnHandlers(GameManager& manager) {
    handlers.Add(manager.OnTapTool.Subscribe(this, &Trimmers::PlaySound));
    handlers.Add(manager.OnDeselectTool.Subscribe(this, &Trimmers::StopSound));
}

void Trimmers::PlaySound() {
    if (SoundController::instance) SoundController::instance->TrimmerSound(true);
}

void Trimmers::StopSound() {
    if (SoundController::instance) SoundController::instance->TrimmerSound(false);
}
