/*
 * Announces radius changes and derives the world sphere on demand: radius 0.5 under scale (1, 3,
 * 2) becomes 1.5.
 */
#include "host/SphereVolume.h"

#include <algorithm>

#include "host/SceneObject.h"

namespace host {

void SphereVolume::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ContactShape SphereVolume::WorldShape() const {
    const Vec3 s = WorldScale();
    return ContactShape::Sphere(object().TransformPoint(center()),
                                radius_ * std::max(s.x, std::max(s.y, s.z)));
}

}  // namespace host
