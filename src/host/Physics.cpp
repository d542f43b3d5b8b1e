/*
 * Keeps registered contact volumes in a broad phase and uses it to deliver enters in the contacts
 * phase and to answer ray casts on demand. Register gives a volume its slot and makes this object
 * the placement watcher of the volume's scene object, so that a move marks the object's registered
 * volumes as changed. Step turns newly overlapping pairs into deliveries, while Raycast refreshes
 * the broad phase and scans it for the nearest hit. A volume's slot and its physics pointer are
 * set and cleared together.
 */
#include "host/Physics.h"

#include <cassert>

#include "host/Camera.h"
#include "host/ContactVolume.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace host {

Physics::Physics(World& world) : world_(world) {
    world_.AddPhaseHook(World::Phase::Contacts, this, [this] { Step(); });
}

Physics::~Physics() {
    // The hook captures this object, so it must go first. Volumes may live on; clearing their
    // pointer makes a later Unregister return early.
    world_.RemovePhaseHooks(this);
    broadPhase_.ForEach([](ContactVolume& v, const ContactShape&, const ContactShape::Aabb&) {
        v.object().SetPlacementWatcher(nullptr);
        v.physics_ = nullptr;
        v.slot_ = -1;
    });
}

void Physics::Register(ContactVolume& volume) {
    if (volume.physics_) return;
    SceneObject& object = volume.object();
    // An object has one watcher, shared by all its volumes, so finding this one already set is
    // normal.
    assert(!object.placementWatcher() || object.placementWatcher() == this);
    object.SetPlacementWatcher(this);
    volume.slot_ = broadPhase_.Add(volume);
    volume.physics_ = this;
}

void Physics::Unregister(ContactVolume& volume, bool objectAlive) {
    if (volume.physics_ != this) return;
    broadPhase_.Remove(volume.slot_);
    // Cleared before the search below, or this volume would count as one still registered and the
    // watcher would stay.
    volume.physics_ = nullptr;
    volume.slot_ = -1;
    if (!objectAlive) return;
    SceneObject& object = volume.object();
    for (const auto& c : object.components())
        if (auto* other = dynamic_cast<ContactVolume*>(c.get()); other && other->physics_ == this)
            return;
    object.SetPlacementWatcher(nullptr);
}

void Physics::ShapeChanged(ContactVolume& volume) {
    if (volume.physics_ == this) broadPhase_.MarkChanged(volume.slot_);
}

void Physics::PlacementChanged(SceneObject& object) {
    for (const auto& c : object.components())
        if (auto* v = dynamic_cast<ContactVolume*>(c.get()); v && v->physics_ == this)
            broadPhase_.MarkChanged(v->slot_);
}

void Physics::Step() {
    begun_.clear();
    broadPhase_.Update(begun_);
    if (begun_.empty()) return;
    // Hooks may switch volumes and objects off (or off and on again), or make new ones, while
    // enters are delivered. A volume leaves its slot, and its slot's generation moves on,
    // before it can be freed; so a side whose generation still matches is alive and running.
    delivering_.clear();
    // Every generation is recorded before the first hook runs, since a hook can change the
    // registrations that later pairs rely on.
    for (const auto& p : begun_)
        delivering_.push_back({p.a, broadPhase_.generation(p.a), p.b, broadPhase_.generation(p.b)});
    for (const Delivery& d : delivering_) {
        if (!Running(d)) continue;
        ContactVolume& a = broadPhase_.volume(d.a);
        ContactVolume& b = broadPhase_.volume(d.b);
        world_.DispatchContact(a.object(), b);
        // The first dispatch may have switched off either side, in which case the second object is
        // not told.
        if (Running(d)) world_.DispatchContact(b.object(), a);
    }
}

bool Physics::Running(const Delivery& d) const {
    return broadPhase_.generation(d.a) == d.generationA &&
           broadPhase_.generation(d.b) == d.generationB;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      RaycastHit& hit) {
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected as well as zero length or a negative
    // distance.
    if (!(len > 0.0f) || !(maxDistance >= 0.0f)) return false;
    const Vec3 dir = direction / len;
    broadPhase_.Refresh();
    ContactVolume* best = nullptr;
    float bestDistance = maxDistance;
    Vec3 bestNormal(0.0f);
    broadPhase_.ForEach(
        [&](ContactVolume& v, const ContactShape& shape, const ContactShape::Aabb& box) {
            if (!box.IntersectsRay(origin, dir, bestDistance)) return;
            float t = 0.0f;
            Vec3 n(0.0f);
            if (!shape.Raycast(origin, dir, bestDistance, t, n)) return;
            // On a tie the volume visited first stays. Without a hit so far, one at exactly the
            // maximum distance still counts.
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
