/*
 * Tests spheres, capsules and oriented boxes for overlap and casts rays against them. Rounded
 * shapes are handled as a core segment with a radius, boxes by moving the other shape into the
 * box's own axes. Overlaps picks the test by the two kinds, and touching counts as overlap.
 * ClipToBox serves box rays, bounding box rays and segment distances alike. The factories
 * normalize axes and make sizes non-negative, which the later tests rely on.
 */
#include "host/ContactShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {
namespace {

// Shared tolerance: squared lengths at or below it count as points, direction components below it
// as parallel, and it pads the box axis tests.
constexpr float kParallelEpsilon = 1e-6f;

Vec3 ClosestPointOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of no length would divide by zero; its single point is the answer.
    if (len2 <= 0.0f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Squared distance between segments p1-q1 and p2-q2 (closest points of two segments).
float SegmentSegmentDistance2(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2) {
    const Vec3 d1 = q1 - p1;
    const Vec3 d2 = q2 - p2;
    const Vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kParallelEpsilon && e <= kParallelEpsilon) {
        const Vec3 d = p1 - p2;
        return glm::dot(d, d);
    }
    if (a <= kParallelEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kParallelEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            // Zero for parallel segments, where any s is as good as another, so 0 is taken and t
            // follows from it.
            const float denom = a * e - b * b;
            s = denom > 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // Best t for the chosen s. If it leaves 0..1 it is clamped and s is solved again for
            // that end. For (0,0,0)-(2,0,0) and (3,1,0)-(3,5,0), s clamps to 1, t comes out at
            // -0.25 and becomes 0, and the squared distance is 2.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vec3 d = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(d, d);
}

// Clips the parameter range [t0, t1] of p + t d to the slabs -h..h on every axis.
bool ClipToBox(const Vec3& p, const Vec3& d, const Vec3& h, float& t0, float& t1, int& enterAxis) {
    // Stays -1 if the range already starts inside every slab; otherwise it ends as the axis of the
    // last slab entered, whose face is the one hit.
    enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // Moving along the slab never crosses its faces, so only the position decides, and the
        // division below is avoided.
        if (std::abs(d[i]) < kParallelEpsilon) {
            if (p[i] < -h[i] || p[i] > h[i]) return false;
            continue;
        }
        float near = (-h[i] - p[i]) / d[i];
        float far = (h[i] - p[i]) / d[i];
        // A negative direction meets the far face first. With h = 1, p = -3 and d = 1, the slab
        // spans 2 to 4.
        if (near > far) std::swap(near, far);
        if (near > t0) {
            t0 = near;
            enterAxis = i;
        }
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

// Needs a unit direction, because the quadratic's leading coefficient is taken as 1. From 5 units
// away towards a sphere of radius 1, b = -5, k = 24 and disc = 1, so t = 4.
bool RaySphere(const Vec3& o, const Vec3& d, const Vec3& c, float r, float& t) {
    const Vec3 m = o - c;
    const float b = glm::dot(m, d);
    const float k = glm::dot(m, m) - r * r;
    if (k <= 0.0f || b > 0.0f) return false;  // inside, or pointing away
    const float disc = b * b - k;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return true;
}

}  // namespace

// An origin inside the box counts as a hit, unlike in Raycast. The limit is a true distance only
// for a unit direction.
bool ContactShape::Aabb::IntersectsRay(const Vec3& origin, const Vec3& direction,
                                       float maxDistance) const {
    const Vec3 half = (max - min) * 0.5f;
    float t0 = 0.0f;
    float t1 = maxDistance;
    int axis = 0;
    return ClipToBox(origin - (min + half), direction, half, t0, t1, axis);
}

ContactShape ContactShape::Sphere(const Vec3& center, float radius) {
    ContactShape s;
    s.kind_ = Kind::Sphere;
    s.center_ = center;
    s.radius_ = std::abs(radius);
    return s;
}

ContactShape ContactShape::Capsule(const Vec3& a, const Vec3& b, float radius) {
    ContactShape s;
    s.kind_ = Kind::Capsule;
    s.center_ = (a + b) * 0.5f;
    const Vec3 ab = b - a;
    const float len = glm::length(ab);
    // Coinciding ends have no direction, so an arbitrary unit axis avoids dividing by zero.
    s.axis_[0] = len > 0.0f ? ab / len : Vec3(0, 1, 0);
    s.halfLength_ = len * 0.5f;
    s.radius_ = std::abs(radius);
    return s;
}

ContactShape ContactShape::Box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents) {
    ContactShape s;
    s.kind_ = Kind::Box;
    s.center_ = center;
    // The axes must be unit length, since dot products with them are used as coordinates.
    const Quat q = glm::normalize(rotation);
    s.axis_[0] = q * Vec3(1, 0, 0);
    s.axis_[1] = q * Vec3(0, 1, 0);
    s.axis_[2] = q * Vec3(0, 0, 1);
    s.halfExtents_ = glm::abs(halfExtents);
    return s;
}

// Compares exactly, without tolerance, so even the smallest movement makes the shapes differ.
bool ContactShape::operator==(const ContactShape& o) const {
    return kind_ == o.kind_ && center_ == o.center_ && axis_[0] == o.axis_[0] &&
           axis_[1] == o.axis_[1] && axis_[2] == o.axis_[2] && halfExtents_ == o.halfExtents_ &&
           radius_ == o.radius_ && halfLength_ == o.halfLength_;
}

ContactShape::Aabb ContactShape::bounds() const {
    if (kind_ == Kind::Box) {
        Vec3 extent(0.0f);
        // Adds each box axis's reach along the world axes. A cube of half size 1 turned 45 degrees
        // about z reaches 0.707 + 0.707 = 1.414 in x and 1 in z.
        for (int j = 0; j < 3; ++j) extent += glm::abs(axis_[j]) * halfExtents_[j];
        return {center_ - extent, center_ + extent};
    }
    const Vec3 a = segmentStart();
    const Vec3 b = segmentEnd();
    return {glm::min(a, b) - Vec3(radius_), glm::max(a, b) + Vec3(radius_)};
}

Vec3 ContactShape::ToBoxSpace(const Vec3& world) const {
    return DirectionToBoxSpace(world - center_);
}

Vec3 ContactShape::DirectionToBoxSpace(const Vec3& world) const {
    return Vec3(glm::dot(world, axis_[0]), glm::dot(world, axis_[1]), glm::dot(world, axis_[2]));
}

// A point inside the box is returned unchanged, up to rounding, because clamping leaves it alone.
Vec3 ContactShape::ClosestPointOnBox(const Vec3& world) const {
    const Vec3 local = glm::clamp(ToBoxSpace(world), -halfExtents_, halfExtents_);
    return center_ + axis_[0] * local.x + axis_[1] * local.y + axis_[2] * local.z;
}

float ContactShape::SegmentDistanceToBox(const Vec3& a, const Vec3& b) const {
    const Vec3 la = ToBoxSpace(a);
    const Vec3 lb = ToBoxSpace(b);
    const Vec3& h = halfExtents_;
    float t0 = 0.0f;
    float t1 = 1.0f;
    int axis = 0;
    // Here the parameter runs from 0 to 1 along the segment, so any part inside the box means
    // distance 0.
    if (ClipToBox(la, lb - la, h, t0, t1, axis)) return 0.0f;
    // Apart: the closest pair joins an end of the segment to the box, or the segment to one
    // of the box's twelve edges.
    auto pointDistance2 = [&](const Vec3& p) {
        const Vec3 d = p - glm::clamp(p, -h, h);
        return glm::dot(d, d);
    };
    float best = std::min(pointDistance2(la), pointDistance2(lb));
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        // The four edges parallel to axis i; the two bits of corner choose the signs on the other
        // axes. Corner 1 is +h on j and -h on k.
        for (int corner = 0; corner < 4; ++corner) {
            Vec3 p(0.0f);
            p[j] = (corner & 1) ? h[j] : -h[j];
            p[k] = (corner & 2) ? h[k] : -h[k];
            Vec3 q = p;
            p[i] = -h[i];
            q[i] = h[i];
            best = std::min(best, SegmentSegmentDistance2(la, lb, p, q));
        }
    }
    return std::sqrt(best);
}

bool ContactShape::BoxOverlapsBox(const ContactShape& b) const {
    // Separating axes: the 3 + 3 face normals and the 9 edge cross products.
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(axis_[i], b.axis_[j]);
            // For nearly parallel edges the cross product almost vanishes, and rounding alone
            // could then report a gap. The padding prevents that, at the price of counting very
            // close boxes as overlapping.
            absR[i][j] = std::abs(r[i][j]) + kParallelEpsilon;
        }
    const Vec3 t = DirectionToBoxSpace(b.center_ - center_);
    const Vec3& ea = halfExtents_;
    const Vec3& eb = b.halfExtents_;
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        // The boxes are apart if the centre distance on this axis exceeds both reaches: aligned
        // cubes of half size 1 separate at 2.5 but still touch at 2.
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // Projects the centre offset onto an axis of b, using r because t is expressed in this
        // box's axes.
        const float d = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(d) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            // The offset along the cross product of axis i and b's axis j. That axis is not unit
            // length, but both sides of the comparison scale with it.
            const float d = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(d) > ra + rb) return false;
        }
    }
    return true;
}

// Spheres and capsules are both segments swept by a radius.
bool ContactShape::OverlapsAsRounded(const ContactShape& o) const {
    const float reach = radius_ + o.radius_;
    // Compares squares, which avoids a root; this works because reach is never negative.
    return SegmentSegmentDistance2(segmentStart(), segmentEnd(), o.segmentStart(),
                                   o.segmentEnd()) <= reach * reach;
}

bool ContactShape::Overlaps(const ContactShape& o) const {
    if (kind_ == Kind::Box && o.kind_ == Kind::Box) return BoxOverlapsBox(o);
    if (kind_ == Kind::Box)
        return SegmentDistanceToBox(o.segmentStart(), o.segmentEnd()) <= o.radius_;
    if (o.kind_ == Kind::Box)
        return o.SegmentDistanceToBox(segmentStart(), segmentEnd()) <= radius_;
    return OverlapsAsRounded(o);
}

// Expects a unit direction. Reports the first entry into the surface, so an origin inside or on
// the shape is a miss, and distance and normal are written only on a hit.
bool ContactShape::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           float& distance, Vec3& normal) const {
    float t = std::numeric_limits<float>::infinity();
    Vec3 n(0.0f);
    if (kind_ == Kind::Box) {
        const Vec3 lo = ToBoxSpace(origin);
        if (glm::all(glm::lessThanEqual(glm::abs(lo), halfExtents_))) return false;
        float t0 = 0.0f;
        float t1 = maxDistance;
        int axis = -1;
        const Vec3 ld = DirectionToBoxSpace(direction);
        // An axis of -1 means no face was entered after the start, and it must not be used as an
        // index.
        if (!ClipToBox(lo, ld, halfExtents_, t0, t1, axis) || axis < 0) return false;
        t = t0;
        // The normal faces against the ray: travelling towards +x, it hits the -x face.
        n = axis_[axis] * (ld[axis] > 0.0f ? -1.0f : 1.0f);
    } else {
        const Vec3 a = segmentStart();
        const Vec3 b = segmentEnd();
        if (glm::distance(origin, ClosestPointOnSegment(origin, a, b)) <= radius_) return false;
        float ts = 0.0f;
        // Keeps the nearest hit. A part of an end sphere hidden inside the cylinder lies behind
        // the side's hit and so loses to it.
        if (RaySphere(origin, direction, a, radius_, ts) && ts < t) t = ts;
        if (RaySphere(origin, direction, b, radius_, ts) && ts < t) t = ts;
        if (kind_ == Kind::Capsule && halfLength_ > 0.0f) {
            // The side of the cylinder between the two end spheres.
            const Vec3& u = axis_[0];
            const Vec3 m = origin - a;
            // Removing the part along the axis reduces the cylinder to a circle. dPerp is not unit
            // length, hence the full quadratic with qa.
            const Vec3 dPerp = direction - u * glm::dot(direction, u);
            const Vec3 mPerp = m - u * glm::dot(m, u);
            const float qa = glm::dot(dPerp, dPerp);
            const float qb = 2.0f * glm::dot(mPerp, dPerp);
            const float qc = glm::dot(mPerp, mPerp) - radius_ * radius_;
            const float disc = qb * qb - 4.0f * qa * qc;
            // A ray parallel to the axis cannot enter through the side, only through the end
            // spheres.
            if (qa > kParallelEpsilon && disc >= 0.0f) {
                const float tc = (-qb - std::sqrt(disc)) / (2.0f * qa);
                // Position of the hit along the axis, measured from a. Beyond either end the
                // infinite cylinder is not part of the capsule.
                const float along = glm::dot(m + direction * tc, u);
                if (tc >= 0.0f && along >= 0.0f && along <= 2.0f * halfLength_ && tc < t) t = tc;
            }
        }
        if (!std::isfinite(t)) return false;
        const Vec3 p = origin + direction * t;
        // The direction from the nearest core point is right for both the side and the rounded
        // ends.
        n = glm::normalize(p - ClosestPointOnSegment(p, a, b));
    }
    // Limits the rounded shapes; the box hit was already clipped to maxDistance.
    if (t > maxDistance) return false;
    distance = t;
    normal = n;
    return true;
}

}  // namespace host
