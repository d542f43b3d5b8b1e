/*
 * Looks up the GPU copy of a mesh, uploading again only when the recorded source or versions no
 * longer match. Both Get methods return a pointer into a map entry, which stays valid while other
 * entries are added, until Sweep erases it.
 */
#include "platform/shared/MeshCache.h"

#include <vector>

#include "host/Mesh.h"
#include "host/SkinnedMeshRenderer.h"

namespace desktop {

const GpuMesh* MeshCache::Get(const std::shared_ptr<host::Mesh>& mesh) {
    if (!mesh) return nullptr;
    const host::Mesh& m = *mesh;
    Shared& e = shared_[&m];
    // The key is a bare address that a new mesh may reuse once the old one is freed, so the weak
    // pointer is compared as well as the version.
    if (e.source.lock() != mesh || e.version != m.version()) {
        e.source = mesh;
        e.version = m.version();
        e.drawable = m.Problem().empty() && !m.indices.empty();
        if (e.drawable) {
            e.gpu.Upload(m);
            ++uploads_;
        }
    }
    return e.drawable ? &e.gpu : nullptr;
}

const GpuMesh* MeshCache::Get(const host::SkinnedMeshRenderer& renderer) {
    const std::shared_ptr<host::Mesh>& mesh = renderer.sharedMesh();
    if (!mesh) return nullptr;
    const host::Mesh& m = *mesh;
    Blended& e = blended_[&renderer];
    const bool sameOwner = e.owner.get() == &renderer && e.source.lock() == mesh;
    if (!sameOwner || e.meshVersion != m.version() ||
        e.weightsVersion != renderer.weightsVersion()) {
        // Only the weights moved: the triangles on the GPU are still the mesh's.
        const bool sameIndices = sameOwner && e.meshVersion == m.version() && e.drawable;
        if (!sameOwner) e.owner = host::Ref<const host::SkinnedMeshRenderer>(&renderer);
        e.source = mesh;
        // sameIndices is worked out above because these lines overwrite the values it compares.
        e.meshVersion = m.version();
        e.weightsVersion = renderer.weightsVersion();
        e.drawable = m.Problem().empty() && !m.indices.empty();
        if (e.drawable) {
            std::vector<host::Vec3> positions, normals;
            m.Blend(renderer.blendShapeWeights(), positions, normals);
            // Without a full set of blended normals, Upload falls back to the mesh's own.
            e.gpu.Upload(m, &positions, normals.size() == positions.size() ? &normals : nullptr,
                         sameIndices);
            ++uploads_;
        }
    }
    return e.drawable ? &e.gpu : nullptr;
}

void MeshCache::Sweep() {
    for (auto it = shared_.begin(); it != shared_.end();)
        it = it->second.source.expired() ? shared_.erase(it) : std::next(it);
    // A blended entry goes when either its renderer or its mesh is gone.
    for (auto it = blended_.begin(); it != blended_.end();)
        it =
            (!it->second.owner || it->second.source.expired()) ? blended_.erase(it) : std::next(it);
}

}  // namespace desktop
