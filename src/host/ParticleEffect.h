#pragma once
// A spray of small particles (water, lotion, falling hair), simulated here on game time, so it
// stands still while the game is paused, and drawn by the backend from `particles()`.
// Particles start at the object's position, fly out in a cone around its forward axis and then
// move in world space on their own. Random draws come from the world's generator, so a seeded
// run repeats exactly.

#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/Material.h"
#include "host/Math.h"

namespace host {

class ParticleEffect : public Component {
public:
    struct Particle {
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.05f;
        Vec4 color{1.0f};
    };

    float emissionRate = 10.0f;  // particles per second while playing
    int burst = 0;               // particles sent out at once when play starts
    float duration = 0.0f;       // seconds of emission after Play; 0 emits until Stop
    float lifetime = 1.0f;       // seconds
    float startSpeed = 1.0f;     // world units per second
    float spreadAngle = 15.0f;   // half-angle of the cone, degrees
    float startSize = 0.05f;     // world units
    Vec4 startColor{1.0f};       // colour at birth, blending to endColor at death
    Vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    Vec3 gravity{0.0f};  // world units per second squared
    int maxParticles = 100;
    bool playOnEnable = false;
    std::shared_ptr<Material> material;  // null: the backend draws plain soft dots

    // Starts emitting; no effect while already playing or while the component is not running.
    // The first particles leave on the next simulated frame, from wherever the object is then.
    void Play();
    // Stops emitting; particles in the air live out their lifetime.
    void Stop() { playing_ = false; }
    // Removes every particle in the air.
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void Simulate(float dt);
    void Emit(int count);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool burstPending_ = false;
    float playTime_ = 0.0f;
    float emitDebt_ = 0.0f;  // fraction of a particle owed from earlier frames
};

}  // namespace host
