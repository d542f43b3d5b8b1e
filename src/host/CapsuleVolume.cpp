/*
 * Builds the world capsule on request from two cap centres and a radius; each setter reports its
 * change through ShapeChanged.
 */
#include "host/CapsuleVolume.h"

#include <algorithm>

#include "host/SceneObject.h"

namespace host {

void CapsuleVolume::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleVolume::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleVolume::SetAxis(Axis axis) {
    axis_ = axis;
    ShapeChanged();
}

ContactShape CapsuleVolume::WorldShape() const {
    // The axis value indexes the vectors, and the two across it follow modulo 3.
    const int along = static_cast<int>(axis_);
    const Vec3 s = WorldScale();
    // The radius follows the larger of the two scale axes across the capsule.
    const float radius = radius_ * std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
    const float halfHeight = std::abs(height_) * s[along] * 0.5f;
    // Radius 0.5 and height 2 at scale 1 put the cap centres 0.5 either side of the middle; height
    // 0.8 clamps to 0, a ball.
    const float halfSegment = std::max(0.0f, halfHeight - radius);
    Vec3 localAxis(0.0f);
    localAxis[along] = 1.0f;
    const Vec3 c = object().TransformPoint(center());
    const Vec3 dir = object().rotation() * localAxis;
    return ContactShape::Capsule(c - dir * halfSegment, c + dir * halfSegment, radius);
}

}  // namespace host
