/*
 * Keeps a weight for each blend shape of a shared mesh, and a version number that grows when
 * weights change. Handing over a mesh rebuilds the list at zero; writes are checked against the
 * mesh's present shape count, reads against the list's length.
 */
#include "host/SkinnedMeshRenderer.h"

#include <string>

#include "host/SceneObject.h"
#include "host/World.h"

namespace host {

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh,
                                         std::shared_ptr<Material> material) {
    SetSharedMesh(std::move(mesh));
    if (material) SetMaterial(std::move(material));
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    weights_.assign(mesh_ ? static_cast<size_t>(mesh_->blendShapeCount()) : 0, 0.0f);
    // A reset counts as a change too, even when the same mesh is handed in again.
    ++weightsVersion_;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= weights_.size()) return 0.0f;
    return weights_[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    const int count = mesh_ ? mesh_->blendShapeCount() : 0;
    if (index < 0 || index >= count) {
        // An object outside a world has no log to write to, so there the refusal is silent.
        if (World* w = object().world())
            w->log().Write("Blend shape index " + std::to_string(index) + " is out of range on '" +
                           object().name() + "' (" + std::to_string(count) + " shapes)");
        return;
    }
    // The mesh may have gained shapes since it was given to us.
    if (weights_.size() < static_cast<size_t>(count))
        weights_.resize(static_cast<size_t>(count), 0.0f);
    weights_[static_cast<size_t>(index)] = weight;
    ++weightsVersion_;
}

}  // namespace host
