#pragma once
// A wash tool that sprays while held: its effect and looping sound start at pick-up and stop
// at release, after the wash step test has had its turn.

#include "host/Object.h"
#include "tools/WashTool.h"

namespace host {
class ParticleEffect;
}

class SprayTool : public WashTool {
public:
    host::Ref<host::ParticleEffect> effect;

    void OnCollisionDetection(host::ContactVolume& other) override;
    void PlaySound();
    void StopSound();

protected:
    void AddOwnHandlers(GameManager& manager) override;
    // The tool's own loop on the sound controller.
    virtual void LoopSound(bool on) = 0;
};
