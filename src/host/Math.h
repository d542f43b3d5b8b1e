#pragma once
// Vector and rotation vocabulary of the host. The world is y-up with +Z as an object's
// forward axis and +X to its right; Euler angles are degrees, composed as yaw * pitch * roll
// (Z applied first, then X, then Y) and read back in 0 up to 360.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;

// Rotation from Euler angles in degrees (x = pitch, y = yaw, z = roll).
Quat QuatFromEuler(const Vec3& degrees);
// Euler angles of a rotation, each in 0 up to 360.
Vec3 EulerFromQuat(const Quat& q);
// Rotation whose forward (+Z) axis points along `forward`, keeping `up` as close to up as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
// Moves `current` toward `target` by at most `maxStep`, never overshooting.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);
Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxStep);
float Lerp(float a, float b, float t);  // t clamped to 0..1
float Clamp01(float v);
// Translation, rotation and scale composed into one matrix.
Mat4 ComposeTrs(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace host
