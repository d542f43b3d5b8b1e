#pragma once
// A mesh whose blend shapes are mixed in by weight before drawing (the face's closed eyes and
// wince). Weights are percentages by shape index: 0 is the plain mesh, 100 the full shape, and
// values beyond either end are kept as given. The backend mixes the mesh's offsets.

#include <memory>
#include <vector>

#include "host/Mesh.h"
#include "host/Renderer.h"

namespace host {

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh,
                                 std::shared_ptr<Material> material = nullptr);

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // A new mesh starts with every weight at 0.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // 0 for an index the mesh has no shape at.
    float GetBlendShapeWeight(int index) const;
    // An index the mesh has no shape at is refused with a log line.
    void SetBlendShapeWeight(int index, float weight);
    // By shape index; may be shorter than the mesh's shape list (missing weights are 0).
    const std::vector<float>& blendShapeWeights() const { return weights_; }
    // Bumped by every accepted weight change, so a backend mixes again only when needed.
    unsigned weightsVersion() const { return weightsVersion_; }

    Bounds localBounds() const override { return mesh_ ? mesh_->bounds() : Bounds{}; }

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
    unsigned weightsVersion_ = 0;
};

}  // namespace host
