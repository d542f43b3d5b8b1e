/*
 * Makes the burst of clippings a cut throws off and the material it is drawn with. Look paints a
 * tuft and registers the material under a fixed path; Make takes such a material and returns a
 * template that gives an instance its particles, its time out and its snip. Enabling an instance
 * starts both the burst and the sound.
 */
#include "content/scenes/HairFallEffect.h"

#include "content/pictures/PixelPainter.h"
#include "content/sound/CutSounds.h"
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

// Snips when the pool hands the effect out. The pool detaches what it hands out, so an
// instance still under its pool's holder is only being made or put away.
class SnipWhenTaken : public host::Component {
public:
    explicit SnipWhenTaken(host::Ref<CutSounds> sounds) : sounds_(std::move(sounds)) {
        SetReceivesFrameHooks(false);
    }

protected:
    void OnEnable() override {
        if (object().parent()) return;
        // The reference can come back empty; the burst then falls without a sound.
        if (CutSounds* live = sounds_.get()) live->Snip();
    }

private:
    host::Ref<CutSounds> sounds_;
};

// The stroke ends stay between 5 and 27 on a 32-pixel square, so the strands keep clear of the
// texture's edges.
std::shared_ptr<host::Texture> PaintTuft() {
    PixelPainter p(32, 32);
    const host::Vec4 white(1.0f);
    p.Fill([](host::Vec2 q) { return PixelPainter::Segment(q, {7, 9}, {25, 23}, 1.6f); }, white);
    p.Fill([](host::Vec2 q) { return PixelPainter::Segment(q, {5, 16}, {22, 27}, 1.3f); }, white);
    p.Fill([](host::Vec2 q) { return PixelPainter::Segment(q, {12, 5}, {27, 15}, 1.3f); }, white);
    return p.ToTexture("FallingHairTuft");
}

}  // namespace

// Only the first call paints. Later ones get the registered material back as it is, so a different
// `colour` passed then has no effect.
std::shared_ptr<host::Material> HairFallEffect::Look(host::World& world,
                                                     const host::Vec4& colour) {
    if (auto made = world.resources().Load<host::Material>(kLookPath)) return made;
    auto look = host::Material::Make(kLookPath, "Particle");
    look->SetColor(colour);
    look->SetTexture("_MainTex", PaintTuft());
    world.resources().Register<host::Material>(kLookPath, look);
    return look;
}

std::shared_ptr<host::Template> HairFallEffect::Make(const std::string& name, int burst,
                                                     float size, float secondsOut,
                                                     std::shared_ptr<host::Material> look,
                                                     host::Ref<CutSounds> sounds) {
    return host::Template::Make(name, [=](host::SceneObject& root) {
        auto& effect = root.AddComponent<host::ParticleEffect>();
        effect.burst = burst;
        effect.emissionRate = 0.0f;
        effect.duration = 0.1f;
        effect.lifetime = kLifetime;
        effect.startSize = size;
        // Flicked off the blade toward the camera and aside, then falling.
        effect.startSpeed = 0.12f;
        effect.spreadAngle = 70.0f;
        // From rest a bit drops about 0.5 * 0.9 * 1.1 * 1.1 = 0.54 units in its lifetime, against
        // at most 0.12 * 1.1 = 0.13 units from the starting speed.
        effect.gravity = kGravity;
        effect.startColor = host::Vec4(1.0f);
        effect.endColor = host::Vec4(1.0f, 1.0f, 1.0f, 0.0f);
        effect.maxParticles = burst;
        effect.playOnEnable = true;
        effect.material = look;
        root.AddComponent<DisableObject>().timeToDisable = secondsOut;
        root.AddComponent<SnipWhenTaken>(sounds);
    });
}
