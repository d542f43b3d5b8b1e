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

bool PlacedCopies::Holds(const Entry& e, const std::vector<GpuMesh::Part>& parts,
                         float length) {
    // The key's mesh may have been freed and another made in its place, so the vertices
    // themselves are compared too.
    bool same = e.placed && !e.placed->empty() && e.length == length &&
                e.parts.size() == parts.size();
    for (size_t i = 0; same && i < parts.size(); ++i) {
        const PartCopy& kept = e.parts[i];
        const GpuMesh& mesh = *parts[i].mesh;
        same = SameBytes(kept.placements, *parts[i].placements) &&
               SameBytes(kept.vertices, mesh.cpuVertices()) &&
               SameBytes(kept.indices, mesh.cpuIndices());
    }
    return same;
}

const GpuMesh& PlacedCopies::Get(int camera, const host::Material* material,
                                 const std::vector<GpuMesh::Part>& parts, float length) {
    Entry& e = entries_[{camera, parts.front().mesh, material}];
    e.used = true;
    if (Holds(e, parts, length)) return *e.placed;
    for (auto& [key, other] : entries_)
        if (&other != &e && std::get<1>(key) == parts.front().mesh &&
            std::get<2>(key) == material && Holds(other, parts, length)) {
            e.parts = other.parts;
            e.length = length;
            e.placed = other.placed;
            return *e.placed;
        }
    e.parts.clear();
    for (const GpuMesh::Part& part : parts)
        e.parts.push_back({part.mesh->cpuVertices(), part.mesh->cpuIndices(), *part.placements});
    e.length = length;
    // A mesh another camera still draws is left to it; one of its own keeps its storage.
    if (!e.placed || e.placed.use_count() > 1) e.placed = std::make_shared<GpuMesh>();
    e.placed->UploadPlaced(parts, length);
    ++placements_;
    return *e.placed;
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
