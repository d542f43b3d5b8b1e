/*
 * Ages, moves and emits particles once per late frame. OnLateFrame hands the world's delta time to
 * Simulate, which advances the existing particles first and then, while playing, calls Emit, so a
 * new particle spends its first frame at its birth position. When a positive duration runs out,
 * emission stops but the particles already out keep moving.
 */
#include "host/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "host/SceneObject.h"
#include "host/World.h"

namespace host {

void ParticleEffect::Play() {
    if (playing_ || !isActiveAndEnabled()) return;
    playing_ = true;
    burstPending_ = true;
    playTime_ = 0.0f;
    emitDebt_ = 0.0f;
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

// A switched-off effect starts afresh next time, as pooled effects expect.
void ParticleEffect::OnDisable() {
    playing_ = false;
    burstPending_ = false;
    particles_.clear();
}

void ParticleEffect::OnLateFrame() {
    Simulate(world().time().deltaTime());
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0.0f) return;

    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still advanced
            // this frame. Particle order is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.color = glm::mix(startColor, endColor, p.age / p.lifetime);
        ++i;
    }

    if (!playing_) return;
    if (burstPending_) {
        Emit(burst);
        burstPending_ = false;
    }
    float emitTime = dt;
    // Clips the last frame: with duration 1, 0.95 already played and dt 0.1, only 0.05 seconds
    // emit.
    if (duration > 0.0f) emitTime = std::min(dt, duration - playTime_);
    playTime_ += dt;
    emitDebt_ += emissionRate * std::max(emitTime, 0.0f);
    const float whole = std::floor(emitDebt_);
    // At rate 10 and dt 0.25, 2.5 are owed: 2 leave now and 0.5 carries over, so the next such
    // frame emits 3.
    emitDebt_ -= whole;
    Emit(static_cast<int>(whole));
    if (duration > 0.0f && playTime_ >= duration) playing_ = false;
}

void ParticleEffect::Emit(int count) {
    // Particles over the limit are dropped, not owed to a later frame.
    const int room = maxParticles - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    Random& random = world().random();
    const Vec3 origin = object().position();
    const Quat rotation = object().rotation();
    // Directions spread evenly over the cone's cap.
    const float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    for (int i = 0; i < count; ++i) {
        const float cosTheta = 1.0f - random.Value() * (1.0f - cosSpread);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = 2.0f * kPi * random.Value();
        const Vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * startSpeed;
        p.lifetime = lifetime > 0.0f ? lifetime : 1e-3f;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

}  // namespace host
