/*
 * Turns a path position into a world position, direction, roll or facing. Locate and the segment
 * helpers need at least two waypoints, so the Evaluate methods deal with shorter paths before
 * calling them. Interpolation happens in the object's local space, and the result is then carried
 * into world space.
 */
#include "host/DollyPath.h"

#include <algorithm>
#include <cmath>

#include "host/SceneObject.h"

namespace host {

float DollyPath::maxPosition() const {
    return waypoints.empty() ? 0.0f : static_cast<float>(waypoints.size() - 1);
}

float DollyPath::ClampPosition(float position) const {
    if (!(position > 0.0f)) return 0.0f;  // also NaN
    return std::min(position, maxPosition());
}

void DollyPath::Locate(float position, size_t& segment, float& t) const {
    const float p = ClampPosition(position);
    const size_t last = waypoints.size() - 1;
    // The last waypoint has no segment of its own, so it becomes the end of the one before: with
    // four waypoints, position 3 gives segment 2 and t = 1.
    segment = std::min(static_cast<size_t>(std::floor(p)), last - 1);
    t = p - static_cast<float>(segment);
}

void DollyPath::ControlPoints(size_t segment, Vec3 (&p)[4]) const {
    const size_t last = waypoints.size() - 1;
    p[1] = waypoints[segment].position;
    p[2] = waypoints[segment + 1].position;
    // Mirroring makes p[2] - p[0] twice the first step, so the curve leaves the first waypoint
    // heading straight for the second.
    p[0] = segment > 0 ? waypoints[segment - 1].position : 2.0f * p[1] - p[2];
    p[3] = segment + 2 <= last ? waypoints[segment + 2].position : 2.0f * p[2] - p[1];
}

Vec3 DollyPath::LocalPosition(size_t segment, float t) const {
    if (interpolation == Interpolation::Linear)
        return glm::mix(waypoints[segment].position, waypoints[segment + 1].position, t);
    Vec3 p[4];
    ControlPoints(segment, p);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 this reduces to p[1] and at t = 1 to p[2], so neighbouring segments meet at their
    // shared waypoint.
    return 0.5f * (2.0f * p[1] + (p[2] - p[0]) * t +
                   (2.0f * p[0] - 5.0f * p[1] + 4.0f * p[2] - p[3]) * t2 +
                   (3.0f * p[1] - p[0] - 3.0f * p[2] + p[3]) * t3);
}

Vec3 DollyPath::LocalTangent(size_t segment, float t) const {
    if (interpolation == Interpolation::Linear)
        return waypoints[segment + 1].position - waypoints[segment].position;
    Vec3 p[4];
    ControlPoints(segment, p);
    // The derivative of the cubic in LocalPosition; the two must change together.
    return 0.5f * ((p[2] - p[0]) + 2.0f * (2.0f * p[0] - 5.0f * p[1] + 4.0f * p[2] - p[3]) * t +
                   3.0f * (3.0f * p[1] - p[0] - 3.0f * p[2] + p[3]) * t * t);
}

Vec3 DollyPath::EvaluatePosition(float position) const {
    if (waypoints.empty()) return object().position();
    if (waypoints.size() == 1) return object().TransformPoint(waypoints[0].position);
    size_t segment = 0;
    float t = 0.0f;
    Locate(position, segment, t);
    return object().TransformPoint(LocalPosition(segment, t));
}

Vec3 DollyPath::EvaluateTangent(float position) const {
    Vec3 local(0.0f);
    if (waypoints.size() >= 2) {
        size_t segment = 0;
        float t = 0.0f;
        Locate(position, segment, t);
        local = LocalTangent(segment, t);
    }
    // The zero w leaves out the object's translation, while its rotation and scale still apply.
    const Vec3 world = Vec3(object().localToWorldMatrix() * Vec4(local, 0.0f));
    const float len = glm::length(world);
    // A path with under two waypoints, or coinciding ones, leaves a zero vector that cannot be
    // normalised.
    return len > 1e-9f ? world / len : object().forward();
}

float DollyPath::EvaluateRoll(float position) const {
    if (waypoints.empty()) return 0.0f;
    if (waypoints.size() == 1) return waypoints[0].roll;
    size_t segment = 0;
    float t = 0.0f;
    Locate(position, segment, t);
    // Roll is blended linearly even on a smooth path.
    return glm::mix(waypoints[segment].roll, waypoints[segment + 1].roll, t);
}

Quat DollyPath::EvaluateOrientation(float position) const {
    const Quat facing = LookRotation(EvaluateTangent(position), object().up());
    // Multiplied on the right, the roll turns about the facing's own z axis.
    return facing * glm::angleAxis(glm::radians(EvaluateRoll(position)), Vec3(0, 0, 1));
}

}  // namespace host
