/*
 * Builds the box in world space on request, with halved edges: size 2 at scale 3 gives 3.
 */
#include "host/BoxVolume.h"

#include "host/SceneObject.h"

namespace host {

void BoxVolume::SetSize(const Vec3& size) {
    size_ = size;
    ShapeChanged();
}

ContactShape BoxVolume::WorldShape() const {
    return ContactShape::Box(object().TransformPoint(center()), object().rotation(),
                             size_ * WorldScale() * 0.5f);
}

}  // namespace host
