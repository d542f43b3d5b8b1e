#include "host/Physics.h"

#include "host/Camera.h"
#include "host/ContactVolume.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace host {
namespace {

// One side of a pair about to be delivered, held so that a hook switching the volume off (or
// off and on again) in the meantime is noticed.
struct Side {
    Ref<ContactVolume> volume;
    int slot;
    unsigned generation;
};

}  // namespace

Physics::Physics(World& world) : world_(world) {
    world_.AddPhaseHook(World::Phase::Contacts, this, [this] { Step(); });
}

Physics::~Physics() {
    world_.RemovePhaseHooks(this);
    broadPhase_.ForEach([](ContactVolume& v, const ContactShape&, const ContactShape::Aabb&) {
        v.physics_ = nullptr;
        v.slot_ = -1;
    });
}

void Physics::Register(ContactVolume& volume) {
    if (volume.physics_) return;
    volume.slot_ = broadPhase_.Add(volume);
    volume.physics_ = this;
}

void Physics::Unregister(ContactVolume& volume) {
    if (volume.physics_ != this) return;
    broadPhase_.Remove(volume.slot_);
    volume.physics_ = nullptr;
    volume.slot_ = -1;
}

void Physics::ShapeChanged(ContactVolume& volume) {
    if (volume.physics_ == this) broadPhase_.MarkShapeChanged(volume.slot_);
}

void Physics::Step() {
    begun_.clear();
    broadPhase_.Update(begun_);
    if (begun_.empty()) return;
    // Hooks may switch volumes and objects off, or make new ones, while enters are delivered;
    // work from a copy that names each side weakly and re-check both before every delivery.
    std::vector<std::pair<Side, Side>> deliveries;
    deliveries.reserve(begun_.size());
    for (const auto& p : begun_)
        deliveries.push_back({{&broadPhase_.volume(p.a), p.a, broadPhase_.generation(p.a)},
                              {&broadPhase_.volume(p.b), p.b, broadPhase_.generation(p.b)}});
    auto running = [this](const Side& s) {
        ContactVolume* v = s.volume.get();
        return v && v->physics_ == this && v->slot_ == s.slot &&
               broadPhase_.generation(s.slot) == s.generation;
    };
    for (const auto& [a, b] : deliveries) {
        if (running(a) && running(b)) world_.DispatchContact(a.volume->object(), *b.volume);
        if (running(a) && running(b)) world_.DispatchContact(b.volume->object(), *a.volume);
    }
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      RaycastHit& hit) {
    const float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance >= 0.0f)) return false;
    const Vec3 dir = direction / len;
    broadPhase_.Refresh();
    ContactVolume* best = nullptr;
    float bestDistance = maxDistance;
    Vec3 bestNormal(0.0f);
    broadPhase_.ForEach([&](ContactVolume& v, const ContactShape& shape,
                            const ContactShape::Aabb& box) {
        if (!box.IntersectsRay(origin, dir, bestDistance)) return;
        float t = 0.0f;
        Vec3 n(0.0f);
        if (!shape.Raycast(origin, dir, bestDistance, t, n)) return;
        if (best && t >= bestDistance) return;
        best = &v;
        bestDistance = t;
        bestNormal = n;
    });
    if (!best) return false;
    hit.distance = bestDistance;
    hit.point = origin + dir * bestDistance;
    hit.normal = bestNormal;
    hit.volume = best;
    hit.object = &best->object();
    return true;
}

bool Physics::Raycast(const Camera& camera, const Vec2& screenPoint, RaycastHit& hit,
                      float maxDistance) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    return Raycast(ray.origin, ray.direction, maxDistance, hit);
}

}  // namespace host
