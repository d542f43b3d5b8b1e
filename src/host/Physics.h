#pragma once
// Contacts and ray casts between contact volumes. Reached as world.Get<Physics>().
// In the contact phase of every frame, each pair of running volumes that began to overlap
// reports an enter to both objects (their components' contact hooks). A pair reports again only
// after it stopped overlapping, or after either volume or its object was switched off and on.

#include <limits>
#include <vector>

#include "host/ContactBroadPhase.h"
#include "host/Math.h"
#include "host/Object.h"
#include "host/SceneObject.h"

namespace host {

class Camera;
class ContactVolume;
class World;

// What a ray cast hit: the nearest volume along the ray.
struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    Ref<ContactVolume> volume;
    Ref<SceneObject> object;
};

class Physics final : private SceneObject::PlacementWatcher {
public:
    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The nearest volume on an active object that the ray enters within `maxDistance`.
    // A ray does not see a volume it starts inside. False (and `hit` untouched) on a miss.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit);
    // The same along the camera's ray through a point in screen pixels.
    bool Raycast(const Camera& camera, const Vec2& screenPoint, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity());

    // Volumes taking part now (enabled, on active objects).
    size_t volumeCount() const { return broadPhase_.size(); }

private:
    friend class ContactVolume;

    void Register(ContactVolume& volume);
    // `objectAlive` is false when the volume goes down with its object, which must then not
    // be touched.
    void Unregister(ContactVolume& volume, bool objectAlive);
    void ShapeChanged(ContactVolume& volume);
    void PlacementChanged(SceneObject& object) override;
    // The contact phase: finds the pairs that began to overlap and delivers their enters.
    void Step();

    // A pair about to be told of its enter, with the registrations it was found for.
    struct Delivery {
        int a;
        unsigned generationA;
        int b;
        unsigned generationB;
    };
    // Both sides still registered as they were when the pair was found.
    bool Running(const Delivery& d) const;

    World& world_;
    ContactBroadPhase broadPhase_;
    std::vector<ContactBroadPhase::Pair> begun_;
    std::vector<Delivery> delivering_;
};

}  // namespace host
