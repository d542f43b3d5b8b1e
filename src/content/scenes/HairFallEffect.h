#pragma once
// The clippings a cut sends off the face: a short burst of small hair bits of the asked size
// that leave the blade, tumble down and fade, then go back to the pool. Each burst taken out
// of the pool also makes a snip.

#include <memory>
#include <string>

#include "host/Math.h"
#include "host/Object.h"

namespace host {
class Material;
class Template;
class World;
}  // namespace host
class CutSounds;

class HairFallEffect {
public:
    HairFallEffect() = delete;

    // World units per second squared: a clipping falls out of the frame in about a second.
    static inline const host::Vec3 kGravity{0.0f, -0.9f, 0.0f};
    static constexpr float kLifetime = 1.1f;

    // `size` is a clipping's width in world units; `secondsOut` how long an instance stays
    // out of its pool.
    static std::shared_ptr<host::Template> Make(const std::string& name, int burst, float size,
                                                float secondsOut,
                                                std::shared_ptr<host::Material> look,
                                                host::Ref<CutSounds> sounds);
    // The particle look of clippings: a tuft of short strands in `colour`.
    static std::shared_ptr<host::Material> Look(host::World& world, const host::Vec4& colour);
};
