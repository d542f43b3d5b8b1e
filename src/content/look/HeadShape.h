#pragma once
// The customer's head as a smooth shape: a distance function built from rounded parts
// (cranium, jaw, chin, cheeks, nose, neck). The head mesh, the placement of beard and hair
// pieces, the face regions and the goal pictures all read it, so a piece always sits on the
// skin the player sees.
//
// Head space: metres, origin at the centre of the head, +Y up, +Z the way the face looks
// (a camera in front of the customer sits on +Z looking toward -Z); seen from there, +X is
// on the right of the picture. The chin is at about y = -0.10, the crown at y = +0.11.

#include <optional>

#include "host/Math.h"

namespace content {

class HeadShape {
public:
    // Landmarks of the face.
    static constexpr float kEyeX = 0.030f;  // eye centres at (+-kEyeX, kEyeY, kEyeZ)
    static constexpr float kEyeY = 0.020f;
    static constexpr float kEyeZ = 0.0715f;
    static constexpr float kEyeRadius = 0.0150f;
    static constexpr float kBrowY = 0.038f;
    static constexpr float kNoseBaseY = -0.027f;
    static constexpr float kMouthY = -0.047f;
    static constexpr float kMouthHalfWidth = 0.021f;
    static constexpr float kEarX = 0.080f;  // ear centres at (+-kEarX, kEarY, kEarZ)
    static constexpr float kEarY = 0.0f;
    static constexpr float kEarZ = -0.014f;
    static constexpr float kChinY = -0.099f;
    static constexpr float kCrownY = 0.112f;

    // Signed distance in metres from the skin, negative inside (a close bound, exact on the
    // surface).
    static float Distance(const host::Vec3& p);
    // Outward surface direction at p (the distance's gradient).
    static host::Vec3 Normal(const host::Vec3& p);
    // The first skin point on the ray from `origin` (outside the head) along `direction`
    // within `maxDistance`, or none.
    static std::optional<host::Vec3> Cast(const host::Vec3& origin, const host::Vec3& direction,
                                          float maxDistance);
    // The skin point seen straight from the front at (x, y), if the head reaches there.
    static std::optional<host::Vec3> FrontSkin(float x, float y) {
        return Cast({x, y, 0.3f}, {0.0f, 0.0f, -1.0f}, 0.6f);
    }
    // The skin point reached from `outside` by moving toward `inside` (both given; the line
    // between them must cross the skin once), to within a micrometre or so.
    static host::Vec3 CrossingBetween(const host::Vec3& outside, const host::Vec3& inside,
                                      int steps = 20);
};

}  // namespace content
