/*
 * Starts the spray effect and the sound loop on the tap event and stops both on the release event.
 * The effect is optional, and the loop is switched even without one.
 */
#include "tools/SprayTool.h"

#include "core/GameManager.h"
#include "host/ParticleEffect.h"

void SprayTool::AddOwnHandlers(GameManager& manager) {
    // The base goes first so that its release handler is subscribed ahead of StopSound.
    WashTool::AddOwnHandlers(manager);
    handlers.Add(manager.OnTapTool.Subscribe(this, &SprayTool::PlaySound));
    handlers.Add(manager.OnDeselectTool.Subscribe(this, &SprayTool::StopSound));
}

void SprayTool::OnCollisionDetection(host::ContactVolume& other) {
    if (Reaches(other)) CountSpot(other);
}

void SprayTool::PlaySound() {
    if (host::ParticleEffect* spray = effect.get()) spray->Play();
    LoopSound(true);
}

void SprayTool::StopSound() {
    if (host::ParticleEffect* spray = effect.get()) spray->Stop();
    LoopSound(false);
}
