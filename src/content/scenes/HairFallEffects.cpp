/*
 * Sets up the falling-hair effects of the game. Build creates the sound player under the manager,
 * fills it with snip clips, gets the one shared material and stores two templates, a larger and a
 * smaller burst, in the manager. The material stays white while the particles carry the colour, so
 * effects of different colours can share it. Each template's instances play their burst and snip
 * on being enabled.
 */
#include "content/scenes/HairFallEffects.h"

#include "content/pictures/PixelPainter.h"
#include "content/scenes/ShapeKit.h"
#include "content/sound/CutSounds.h"
#include "content/sound/SoundBank.h"
#include "content/sound/SoundLibrary.h"
#include "core/GameManager.h"
#include "host/Material.h"
#include "host/ParticleEffect.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/Template.h"
#include "host/Texture.h"
#include "host/World.h"
#include "tools/DisableObject.h"

namespace {

constexpr const char* kLookPath = "Material/FallingHair";
// Seconds a falling-hair effect stays out before it goes back to its pool.
constexpr float kFallSeconds = 1.5f;

// Snips when the pool hands the effect out. The pool detaches what it hands out, so an
// instance still under its pool's holder is only being made or put away.
class SnipWhenTaken : public host::Component {
public:
    // Only OnEnable matters here, so the component opts out of the frame hooks.
    explicit SnipWhenTaken(host::Ref<CutSounds> sounds) : sounds_(std::move(sounds)) {
        SetReceivesFrameHooks(false);
    }

protected:
    void OnEnable() override {
        if (object().parent()) return;
        if (CutSounds* live = sounds_.get()) live->Snip();
    }

private:
    host::Ref<CutSounds> sounds_;
};

std::shared_ptr<host::Texture> PaintTuft() {
    PixelPainter p(32, 32);
    const host::Vec4 white(1.0f);
    p.Fill([](host::Vec2 q) { return PixelPainter::Segment(q, {7, 9}, {25, 23}, 1.6f); }, white);
    p.Fill([](host::Vec2 q) { return PixelPainter::Segment(q, {5, 16}, {22, 27}, 1.3f); }, white);
    p.Fill([](host::Vec2 q) { return PixelPainter::Segment(q, {12, 5}, {27, 15}, 1.3f); }, white);
    return p.ToTexture("FallingHairTuft");
}

}  // namespace

// Repeated calls return the same registered material, so the tuft is painted once and a change
// made to the material shows in every effect that uses it.
std::shared_ptr<host::Material> HairFallEffects::Look(host::World& world) {
    if (auto made = world.resources().Load<host::Material>(kLookPath)) return made;
    auto look = host::Material::Make(kLookPath, "Particle");
    // White: each clipping's colour is its particle's, the colour of the piece it came from.
    look->SetColor(host::Vec4(1.0f));
    look->SetTexture("_MainTex", PaintTuft());
    world.resources().Register<host::Material>(kLookPath, look);
    return look;
}

std::shared_ptr<host::Template> HairFallEffects::Make(const std::string& name, int burst,
                                                     float size, float secondsOut,
                                                     const host::Vec4& colour,
                                                     std::shared_ptr<host::Material> look,
                                                     host::Ref<CutSounds> sounds) {
    // Captures by copy: the recipe keeps its own share of the material and its own sound
    // reference, and stays valid after Make's arguments are gone.
    return host::Template::Make(name, [=](host::SceneObject& root) {
        auto& effect = root.AddComponent<host::ParticleEffect>();
        effect.burst = burst;
        // With no steady emission the burst is the only source of particles.
        effect.emissionRate = 0.0f;
        effect.duration = 0.1f;
        effect.lifetime = kLifetime;
        effect.startSize = size;
        // Flicked off the blade toward the camera and aside, then falling.
        effect.startSpeed = 0.12f;
        effect.spreadAngle = 70.0f;
        effect.gravity = kGravity;
        effect.startColor = colour;
        // Same red, green and blue as at the start with alpha 0, so a bit fades out without
        // shifting towards another colour.
        effect.endColor = host::Vec4(host::Vec3(colour), 0.0f);
        // The cap equals the burst: 6 bits asked for means room for exactly 6, so a larger burst
        // raises both together.
        effect.maxParticles = burst;
        effect.playOnEnable = true;
        effect.material = look;
        root.AddComponent<DisableObject>().timeToDisable = secondsOut;
        root.AddComponent<SnipWhenTaken>(sounds);
    });
}

void HairFallEffects::Build(GameManager& manager, const ShapeKit& kit) {
    host::World& world = kit.world();
    // The player hangs under the manager's object, and both templates refer to this one instance.
    auto& sounds = manager.object().CreateChild("CutSounds").AddComponent<CutSounds>();
    for (int i = 0; i < content::SoundLibrary::kSnipCount; ++i)
        sounds.snips.push_back(SoundBank::Clip(world, content::SoundLibrary::SnipPath(i)));
    const auto look = Look(world);
    const host::Vec4 natural = GameplayColours::kBeardBrown;
    // The full cut throws 6 bits of 0.016 units; the small one below throws 4 of 0.01, so it looks
    // lighter in both number and size while staying out just as long.
    manager.beardFallEffect =
        Make("BeardFallEffect", 6, 0.016f, kFallSeconds, natural, look, &sounds);
    manager.smallBeardFallEffect =
        Make("SmallBeardFallEffect", 4, 0.01f, kFallSeconds, natural, look, &sounds);
}
