#include "tools/SprayTool.h"

#include "core/GameManager.h"
#include "host/ParticleEffect.h"

void SprayTool::OnEnable() {
    WashTool::OnEnable();
    Subscribe(&GameManager::OnTapTool, [this] { PlaySound(); });
    Subscribe(&GameManager::OnDeselectTool, [this] { StopSound(); });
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
