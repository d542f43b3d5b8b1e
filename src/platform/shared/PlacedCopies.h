#pragma once
// Many copies of a small mesh (a beard's tufts) placed on the CPU into one mesh in world
// space, one per camera, mesh and material. A software renderer pays for every instance of an
// instanced draw as if it were a draw of its own; placing a few hundred vertices per copy costs
// less, and the placed mesh is kept and drawn again as long as the copies stay where they are.
// Sweep frees the placed meshes no camera drew since the last sweep.

#include <map>
#include <tuple>
#include <vector>

#include "platform/shared/GpuMesh.h"

namespace host {
class Material;
}

namespace desktop {

class PlacedCopies {
public:
    // Worth it: a placeable mesh drawn more than once.
    static bool Suits(const GpuMesh& mesh, size_t copies) { return mesh.placeable() && copies > 1; }

    // The copies of `mesh` at `placements` as one mesh, placed again only when the copies,
    // their stretch or the mesh changed since `camera` last drew them.
    const GpuMesh& Get(int camera, const GpuMesh& mesh, const host::Material* material,
                       const std::vector<GpuMesh::Instance>& placements, float length);
    void Sweep();

private:
    struct Entry {
        std::vector<GpuMesh::Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<GpuMesh::Instance> placements;
        float length = 1.0f;
        bool used = false;
        GpuMesh placed;
    };
    std::map<std::tuple<int, const GpuMesh*, const host::Material*>, Entry> entries_;
};

}  // namespace desktop
