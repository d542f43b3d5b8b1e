#pragma once
// The falling-hair effects the game manager plays where a tool cuts: a burst for a full piece
// and a smaller one for a trimmed piece. Each burst throws clippings of its size off the
// blade, in the colour of the piece cut, that tumble down and fade, makes a snip as the pool
// hands it out, and goes back to its pool after a moment.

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
class GameManager;
class ShapeKit;

class HairFallEffects {
public:
    HairFallEffects() = delete;

    // World units per second squared: a clipping falls out of the frame in about a second.
    static inline const host::Vec3 kGravity{0.0f, -0.9f, 0.0f};
    static constexpr float kLifetime = 1.1f;

    static void Build(GameManager& manager, const ShapeKit& kit);

    // One effect: `size` is a clipping's width in world units, `secondsOut` how long an
    // instance stays out of its pool, `colour` the clippings' colour until a cut tints them
    // like the piece it cuts.
    static std::shared_ptr<host::Template> Make(const std::string& name, int burst, float size,
                                                float secondsOut, const host::Vec4& colour,
                                                std::shared_ptr<host::Material> look,
                                                host::Ref<CutSounds> sounds);
    // The particle look of clippings: a white tuft of short strands the particles colour.
    static std::shared_ptr<host::Material> Look(host::World& world);
};
