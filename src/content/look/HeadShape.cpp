#include "content/look/HeadShape.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using host::Vec3;

// A close distance bound for an ellipsoid (exact on its surface).
float Ellipsoid(const Vec3& p, const Vec3& center, const Vec3& radii) {
    const Vec3 q = p - center;
    const float k0 = glm::length(q / radii);
    const float k1 = glm::length(q / (radii * radii));
    return k1 > 1e-12f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, std::min(radii.y, radii.z));
}

float Capsule(const Vec3& p, const Vec3& a, const Vec3& b, float radius) {
    const Vec3 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

// Union that rounds the seam over a width of about k.
float SmoothUnion(float a, float b, float k) {
    const float h = std::max(k - std::abs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

// The smooth union with an ellipsoid, skipped when the ellipsoid is too far away to change
// anything (most parts are small and most points are far from them).
float Blend(float d, const Vec3& p, const Vec3& center, const Vec3& radii, float k) {
    const float reach = glm::length(p - center) - std::max(radii.x, std::max(radii.y, radii.z));
    if (reach > d + k) return d;
    return SmoothUnion(d, Ellipsoid(p, center, radii), k);
}

}  // namespace

float HeadShape::Distance(const Vec3& p) {
    // Mirror so both cheeks and nostrils come from one description.
    const Vec3 m(std::abs(p.x), p.y, p.z);
    float d = Ellipsoid(p, Vec3(0.0f, 0.022f, -0.012f), Vec3(0.082f, 0.088f, 0.095f));
    d = Blend(d, p, Vec3(0.0f, -0.034f, 0.008f), Vec3(0.073f, 0.066f, 0.072f), 0.03f);
    d = Blend(d, p, Vec3(0.0f, -0.077f, 0.043f), Vec3(0.041f, 0.026f, 0.029f), 0.02f);
    d = Blend(d, m, Vec3(0.037f, -0.028f, 0.043f), Vec3(0.033f, 0.030f, 0.029f), 0.02f);
    d = SmoothUnion(d, Capsule(p, Vec3(0.0f, -0.05f, -0.016f), Vec3(0.0f, -0.32f, -0.024f), 0.051f),
                    0.03f);
    // The nose: a bridge, a round tip and two wings.
    d = Blend(d, p, Vec3(0.0f, 0.001f, 0.074f), Vec3(0.008f, 0.022f, 0.010f), 0.008f);
    d = Blend(d, p, Vec3(0.0f, -0.017f, 0.084f), Vec3(0.011f, 0.0105f, 0.011f), 0.008f);
    d = Blend(d, m, Vec3(0.0105f, -0.021f, 0.077f), Vec3(0.007f, 0.006f, 0.006f), 0.006f);
    return d;
}

Vec3 HeadShape::Normal(const Vec3& p) {
    constexpr float e = 1e-4f;
    const Vec3 g(Distance(p + Vec3(e, 0, 0)) - Distance(p - Vec3(e, 0, 0)),
                 Distance(p + Vec3(0, e, 0)) - Distance(p - Vec3(0, e, 0)),
                 Distance(p + Vec3(0, 0, e)) - Distance(p - Vec3(0, 0, e)));
    const float len = glm::length(g);
    return len > 1e-12f ? g / len : Vec3(0, 1, 0);
}

std::optional<Vec3> HeadShape::Cast(const Vec3& origin, const Vec3& direction, float maxDistance) {
    const Vec3 dir = glm::normalize(direction);
    float t = 0.0f;
    for (int i = 0; i < 200 && t < maxDistance; ++i) {
        const float d = Distance(origin + dir * t);
        if (d < 2e-4f) {
            // Close: bracket the crossing and pin it down, unless the ray only grazes.
            const Vec3 inside = origin + dir * (t + 2e-3f);
            if (Distance(inside) < 0.0f)
                return CrossingBetween(origin + dir * std::max(t - 1e-3f, 0.0f), inside);
            t += 2e-4f;
            continue;
        }
        t += d * 0.9f;
    }
    return std::nullopt;
}

Vec3 HeadShape::CrossingBetween(const Vec3& outside, const Vec3& inside, int steps) {
    Vec3 a = outside, b = inside;
    for (int i = 0; i < steps; ++i) {
        const Vec3 mid = (a + b) * 0.5f;
        if (Distance(mid) > 0.0f)
            a = mid;
        else
            b = mid;
    }
    return (a + b) * 0.5f;
}

}  // namespace content
