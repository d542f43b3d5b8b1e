#pragma once
// Many copies of a small mesh (a beard's tufts), or the pieces of a room that share a
// material, placed on the CPU into one mesh in world space, one per camera, first mesh and
// material. A software renderer pays for every instance of an instanced draw, and for every
// draw, as if it were a draw of its own; placing the vertices costs less, and the placed mesh
// is kept and drawn again as long as its parts stay as they are. Cameras that see the same
// copies (a mirror's reflection of the whole beard) share one placed mesh. Sweep frees the
// placed meshes no camera drew since the last sweep.

#include <map>
#include <memory>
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

    // The parts as one mesh, placed again only when their placements, their stretch or their
    // meshes changed since `camera` last drew them.
    const GpuMesh& Get(int camera, const host::Material* material,
                       const std::vector<GpuMesh::Part>& parts, float length);
    void Sweep();
    // Meshes placed so far (not those shared with another camera).
    int placements() const { return placements_; }

private:
    // What a part was when it was placed.
    struct PartCopy {
        std::vector<GpuMesh::Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<GpuMesh::Instance> placements;
    };
    struct Entry {
        std::vector<PartCopy> parts;
        float length = 1.0f;
        bool used = false;
        std::shared_ptr<GpuMesh> placed;
    };
    // Whether `e` was placed from these parts as they are now.
    static bool Holds(const Entry& e, const std::vector<GpuMesh::Part>& parts, float length);
    std::map<std::tuple<int, const GpuMesh*, const host::Material*>, Entry> entries_;
    int placements_ = 0;
};

}  // namespace desktop
