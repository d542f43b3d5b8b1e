/*
 * Reads and replaces the front slot of the material list, allowing for an empty one, and carries
 * local bounds into world space through the object's matrix.
 */
#include "host/Renderer.h"

#include "host/SceneObject.h"

namespace host {

std::shared_ptr<Material> Renderer::material() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
}

Bounds Renderer::bounds() const {
    return localBounds().Transformed(object().localToWorldMatrix());
}

}  // namespace host
