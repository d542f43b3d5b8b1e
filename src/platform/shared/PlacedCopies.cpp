#include "platform/shared/PlacedCopies.h"

#include <cstring>

namespace desktop {
namespace {

// Plain floats throughout, so equal bytes are equal values.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

const GpuMesh& PlacedCopies::Get(int camera, const GpuMesh& mesh, const host::Material* material,
                                 const std::vector<GpuMesh::Instance>& placements, float length) {
    Entry& e = entries_[{camera, &mesh, material}];
    e.used = true;
    // The key's mesh may have been freed and another made in its place, so the vertices
    // themselves are compared too.
    if (e.placed.empty() || e.length != length || !SameBytes(e.placements, placements) ||
        !SameBytes(e.vertices, mesh.cpuVertices()) || !SameBytes(e.indices, mesh.cpuIndices())) {
        e.vertices = mesh.cpuVertices();
        e.indices = mesh.cpuIndices();
        e.placements = placements;
        e.length = length;
        e.placed.UploadPlaced(mesh, placements, length);
    }
    return e.placed;
}

void PlacedCopies::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace desktop
