#include "content/scenes/HairFallEffects.h"

#include <string>

#include "content/scenes/ShapeKit.h"
#include "core/GameManager.h"
#include "host/Material.h"
#include "host/ParticleEffect.h"
#include "host/SceneObject.h"
#include "host/Template.h"
#include "tools/DisableObject.h"

namespace {

// Seconds a falling-hair effect stays out before it goes back to its pool.
constexpr float kFallSeconds = 1.5f;

std::shared_ptr<host::Template> Effect(const std::string& name, int burst, float size,
                                       const std::shared_ptr<host::Material>& look) {
    return host::Template::Make(name, [burst, size, look](host::SceneObject& root) {
        auto& effect = root.AddComponent<host::ParticleEffect>();
        effect.burst = burst;
        effect.startSize = size;
        effect.material = look;
        effect.emissionRate = 0.0f;
        effect.lifetime = 1.0f;
        effect.duration = 0.1f;
        root.AddComponent<DisableObject>().timeToDisable = kFallSeconds;
    });
}

}  // namespace

void HairFallEffects::Build(GameManager& manager, const ShapeKit& kit) {
    const auto look = kit.Look("Material/FallingHair", GameplayColours::kBeardBrown, "Particle");
    manager.beardFallEffect = Effect("BeardFallEffect", 6, 0.01f, look);
    manager.smallBeardFallEffect = Effect("SmallBeardFallEffect", 3, 0.006f, look);
}
