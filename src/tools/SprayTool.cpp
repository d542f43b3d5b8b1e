#include "tools/SprayTool.h"

#include "core/GameManager.h"
#include "host/ParticleEffect.h"

void SprayTool::AddOwnHandlers(GameManager& manager) {
    WashTool::AddOwnHandlers(manager);
    manager.OnTapTool.Add<SprayTool>(this, &SprayTool::PlaySound);
    manager.OnDeselectTool.Add<SprayTool>(this, &SprayTool::StopSound);
}

void SprayTool::RemoveOwnHandlers(GameManager& manager) {
    WashTool::RemoveOwnHandlers(manager);
    manager.OnTapTool.Remove<SprayTool>(this, &SprayTool::PlaySound);
    manager.OnDeselectTool.Remove<SprayTool>(this, &SprayTool::StopSound);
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
