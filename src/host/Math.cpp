/*
 * Converts between Euler angles, quaternions and matrices, and steps or blends values within
 * limits. EulerFromQuat reads its angles off the matrix of the same axis order that QuatFromEuler
 * multiplies, so the order can only be changed in both together.
 */
#include "host/Math.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -90 becomes 270 here. A tiny negative such as -0.000001 rounds to
    // exactly 360 in the addition, which the next check turns into 0.
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace

Quat QuatFromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Rows of the rotation matrix for R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    const float m12 = m[2][1];  // row 1, col 2 = -sin(x)
    // Rounding can push the value just past 1, where asin would give NaN.
    float x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(m12) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);  // row 0 col 2, row 2 col 2
        z = std::atan2(m[0][1], m[1][1]);  // row 1 col 0, row 1 col 1
    } else {
        // Gimbal lock: fold roll into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return Vec3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-9f) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // The cross product vanishes when up is parallel to forward, so Z stands in for up, and if
    // forward lies along Z as well, X is taken as right.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    const Vec3 d = target - current;
    const float dist = glm::length(d);
    // The zero test matters for a negative maxStep, where the division below would be by zero.
    if (dist <= maxStep || dist == 0.0f) return target;
    return current + d / dist * maxStep;
}

Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxStep) {
    const Vec2 d = target - current;
    const float dist = glm::length(d);
    if (dist <= maxStep || dist == 0.0f) return target;
    return current + d / dist * maxStep;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

Mat4 ComposeTrs(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the rotation's columns equals rotation * scale, so a point is scaled first, then
    // rotated, then moved.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

}  // namespace host
