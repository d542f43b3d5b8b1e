#pragma once
// A contact volume's shape placed in the world: a sphere, a capsule (a segment swept by a
// radius) or an oriented box. The broad phase keeps one per volume; the overlap and ray tests
// here are exact for every pair of kinds.

#include "host/Math.h"

namespace host {

class ContactShape {
public:
    enum class Kind { Sphere, Capsule, Box };

    // An axis-aligned box in world space.
    struct Aabb {
        Vec3 min{0.0f};
        Vec3 max{0.0f};
        bool Overlaps(const Aabb& o) const {
            return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
                   min.z <= o.max.z && o.min.z <= max.z;
        }
        // Whether the ray (unit `direction`) meets the box within `maxDistance`.
        bool IntersectsRay(const Vec3& origin, const Vec3& direction, float maxDistance) const;
    };

    static ContactShape Sphere(const Vec3& center, float radius);
    // The segment from `a` to `b` swept by `radius`.
    static ContactShape Capsule(const Vec3& a, const Vec3& b, float radius);
    // `rotation` turns the box's local axes into world axes; `halfExtents` are along them.
    static ContactShape Box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents);

    Kind kind() const { return kind_; }
    const Vec3& center() const { return center_; }
    float radius() const { return radius_; }
    // Capsule segment ends (both the centre for a sphere).
    Vec3 segmentStart() const { return center_ - axis_[0] * halfLength_; }
    Vec3 segmentEnd() const { return center_ + axis_[0] * halfLength_; }
    const Vec3& halfExtents() const { return halfExtents_; }

    Aabb bounds() const;
    // True when the two shapes share at least one point (touching counts).
    bool Overlaps(const ContactShape& other) const;
    // Nearest entry of the ray into the shape within `maxDistance`. `direction` must be unit
    // length. A ray that starts inside the shape does not hit it, so a volume around the
    // camera does not hide everything behind it.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, float& distance,
                 Vec3& normal) const;

    bool operator==(const ContactShape& o) const;

private:
    ContactShape() = default;

    // Box space: the box's axes become x, y, z and its centre the origin.
    Vec3 ToBoxSpace(const Vec3& world) const;
    Vec3 DirectionToBoxSpace(const Vec3& world) const;
    // Closest point of the box to a world point.
    Vec3 ClosestPointOnBox(const Vec3& world) const;
    float SegmentDistanceToBox(const Vec3& a, const Vec3& b) const;
    bool BoxOverlapsBox(const ContactShape& other) const;
    bool OverlapsAsRounded(const ContactShape& other) const;

    Kind kind_ = Kind::Sphere;
    Vec3 center_{0.0f};
    // Box: its three unit axes. Capsule: axis_[0] is the unit direction of the segment.
    Vec3 axis_[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    Vec3 halfExtents_{0.0f};
    float radius_ = 0.0f;
    float halfLength_ = 0.0f;
};

}  // namespace host
