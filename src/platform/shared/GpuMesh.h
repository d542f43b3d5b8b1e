#pragma once
// A mesh on the GPU: interleaved vertices (position, normal, texture coordinate, colour),
// 32-bit indices and the vertex array that binds them. Every draw is instanced: the per-piece
// placement comes from an instance buffer bound at draw time, so a thousand tufts that share
// a mesh and a material are one draw. A mesh of moderate size also keeps its vertices on the
// CPU, so that its copies, and other meshes drawn alike, can be placed into one mesh (see
// PlacedCopies).

#include <cstdint>
#include <vector>

#include "host/Math.h"
#include "platform/shared/GlObject.h"
#include "platform/shared/Placement.h"

namespace host {
class Mesh;
}

namespace desktop {

class GpuMesh {
public:
    // Attribute slots shared with the shaders.
    enum Slot : GLuint {
        kPosition = 0,
        kNormal = 1,
        kUv = 2,
        kColor = 3,
        kModel = 4,        // four columns, 4..7
        kNormalMatrix = 8  // three columns, 8..10
    };

    using Instance = Placement;
    struct Vertex {
        float position[3];
        float normal[3];
        float uv[2];
        float color[4];
    };
    // Meshes up to this many vertices keep theirs on the CPU to be placed: the pieces of the
    // room and the props, not the finely built head.
    static constexpr size_t kPlaceableVertices = 4096;
    // A placeable mesh and where its copies go.
    struct Part {
        const GpuMesh* mesh = nullptr;
        const std::vector<Instance>* placements = nullptr;
    };

    // Uploads the mesh; `positions` and `normals` replace the mesh's own when given (a mix of
    // blend shapes). Missing normals are made smooth, missing colours are white.
    // `sameIndices` says the mesh's triangles are those of the last upload, so only its
    // vertices go up: a browser checks every index it is given again.
    void Upload(const host::Mesh& mesh, const std::vector<host::Vec3>* positions = nullptr,
                const std::vector<host::Vec3>* normals = nullptr, bool sameIndices = false);
    // Uploads the copies of placeable meshes, one per placement, as one mesh in world space;
    // `length` stretches each copy's local y axis as the surface programs' "_Length" does.
    void UploadPlaced(const std::vector<Part>& parts, float length);
    bool empty() const { return indexCount_ == 0; }
    int triangleCount() const { return indexCount_ / 3; }
    size_t vertexCount() const { return vertexCount_; }
    bool placeable() const { return !cpuVertices_.empty(); }
    const std::vector<Vertex>& cpuVertices() const { return cpuVertices_; }
    const std::vector<std::uint32_t>& cpuIndices() const { return cpuIndices_; }

    // Draws `count` copies whose placements start at `offset` bytes into `instances`.
    void DrawInstanced(GLuint instances, GLintptr offset, GLsizei count) const;

private:
    // `indices` null keeps the stored ones.
    void Store(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>* indices);

    GlVertexArray vao_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GLsizei indexCount_ = 0;
    size_t vertexCount_ = 0;
    size_t vertexCapacity_ = 0;
    size_t indexCapacity_ = 0;
    std::vector<Vertex> cpuVertices_;
    std::vector<std::uint32_t> cpuIndices_;
};

}  // namespace desktop
