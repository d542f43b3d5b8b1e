#pragma once
// GPU copies of the host's meshes: one per mesh for plain renderers (shared by every renderer
// that draws it, so they batch), and one per blend-shape renderer with its weights mixed in,
// re-mixed only when the weights or the mesh change. Sweep frees what is no longer used.

#include <memory>
#include <unordered_map>

#include "host/Object.h"
#include "platform/shared/GpuMesh.h"

namespace host {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace host

namespace desktop {

class MeshCache {
public:
    // Null for a mesh that cannot be drawn.
    const GpuMesh* Get(const std::shared_ptr<host::Mesh>& mesh);
    const GpuMesh* Get(const host::SkinnedMeshRenderer& renderer);
    // Meshes uploaded (or mixed again) so far.
    int uploads() const { return uploads_; }
    void Sweep();

private:
    struct Shared {
        std::weak_ptr<host::Mesh> source;
        unsigned version = 0;
        bool drawable = false;
        GpuMesh gpu;
    };
    struct Blended {
        host::Ref<const host::SkinnedMeshRenderer> owner;
        std::weak_ptr<host::Mesh> source;
        unsigned meshVersion = 0;
        unsigned weightsVersion = 0;
        bool drawable = false;
        GpuMesh gpu;
    };
    std::unordered_map<const host::Mesh*, Shared> shared_;
    std::unordered_map<const host::SkinnedMeshRenderer*, Blended> blended_;
    int uploads_ = 0;
};

}  // namespace desktop
