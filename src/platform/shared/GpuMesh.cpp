/*
 * Builds interleaved vertices and indices for a mesh and keeps them in GL buffers behind one
 * vertex array. Upload fills it from a host mesh, UploadPlaced from the CPU copies that other
 * meshes kept, and both hand the result to Store, which creates the GL objects on first use and
 * enlarges the buffers when needed. DrawInstanced then points the per-copy attributes at a
 * caller's buffer and draws; until indices have been stored it does nothing.
 */
#include "platform/shared/GpuMesh.h"

#include <algorithm>

#include "host/Mesh.h"

namespace desktop {
namespace {

// Works on a scratch mesh because the source is const and the positions may be a blend rather than
// its own.
std::vector<host::Vec3> SmoothNormals(const host::Mesh& mesh,
                                      const std::vector<host::Vec3>& positions) {
    host::Mesh copy;
    copy.positions = positions;
    copy.indices = mesh.indices;
    copy.RecalculateNormals();
    return copy.normals;
}

}  // namespace

void GpuMesh::Upload(const host::Mesh& mesh, const std::vector<host::Vec3>* positions,
                     const std::vector<host::Vec3>* normals, bool sameIndices) {
    const std::vector<host::Vec3>& pos = positions ? *positions : mesh.positions;
    const std::vector<host::Vec3>* nrm = normals ? normals : &mesh.normals;
    std::vector<host::Vec3> made;
    // Comparing counts catches both absent normals and a list that does not match the positions,
    // which the loop below would otherwise index past its end.
    if (nrm->size() != pos.size()) {
        made = SmoothNormals(mesh, pos);
        nrm = &made;
    }
    std::vector<Vertex> vertices(pos.size());
    for (size_t i = 0; i < pos.size(); ++i) {
        Vertex& v = vertices[i];
        const host::Vec3& n = (*nrm)[i];
        const host::Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : host::Vec2(0.0f);
        const host::Vec4 c = i < mesh.colors.size() ? mesh.colors[i] : host::Vec4(1.0f);
        v = {{pos[i].x, pos[i].y, pos[i].z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.x, c.y, c.z, c.w}};
    }

    // The promise of unchanged indices counts only once some are stored; a first upload sends them
    // regardless.
    Store(vertices, sameIndices && indexCount_ > 0 ? nullptr : &mesh.indices);
    // A mesh of exactly 4096 vertices still keeps its copy; one of 4097 drops any earlier copy,
    // which also turns placeable() false.
    if (vertices.size() <= kPlaceableVertices) {
        cpuVertices_ = std::move(vertices);
        cpuIndices_ = mesh.indices;
    } else {
        cpuVertices_.clear();
        cpuIndices_.clear();
    }
}

// Each placement appends a whole copy of its part. A first part of 100 vertices and 300 indices
// with 3 placements adds 300 vertices and 900 indices, and index 0 of its second copy becomes 100.
// Both pointers of a part must be set; a mesh that kept no CPU copy adds nothing.
void GpuMesh::UploadPlaced(const std::vector<Part>& parts, float length) {
    size_t vertexCount = 0, indexCount = 0;
    for (const Part& part : parts) {
        vertexCount += part.mesh->cpuVertices_.size() * part.placements->size();
        indexCount += part.mesh->cpuIndices_.size() * part.placements->size();
    }
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(vertexCount);
    indices.reserve(indexCount);
    for (const Part& part : parts)
        for (const Instance& p : *part.placements) {
            const auto base = static_cast<std::uint32_t>(vertices.size());
            for (const Vertex& v : part.mesh->cpuVertices_) {
                // The stretch comes before the model matrix, so it follows the copy's own axis; w
                // of 1 lets the translation apply.
                const host::Vec4 at = p.model * host::Vec4(v.position[0], v.position[1] * length,
                                                           v.position[2], 1.0f);
                // Left unit-less, as the programs normalise what they are given.
                const host::Vec3 n = p.normal * host::Vec3(v.normal[0], v.normal[1], v.normal[2]);
                Vertex& out = vertices.emplace_back(v);
                std::copy_n(&at[0], 3, out.position);
                std::copy_n(&n[0], 3, out.normal);
            }
            for (std::uint32_t i : part.mesh->cpuIndices_) indices.push_back(base + i);
        }
    Store(vertices, &indices);
    cpuVertices_.clear();
    cpuIndices_.clear();
}

void GpuMesh::Store(const std::vector<Vertex>& vertices,
                    const std::vector<std::uint32_t>* indices) {
    if (!vao_) {
        vao_ = GlVertexArray::Make();
        vertices_ = GlBuffer::Make();
        indices_ = GlBuffer::Make();
        glBindVertexArray(vao_.id());
        glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offsetof(Vertex, position)));
        glEnableVertexAttribArray(kNormal);
        glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(kUv);
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offsetof(Vertex, color)));
        // Slots 4 to 10 take the model and normal matrix columns. A divisor of 1 advances them
        // once per copy; DrawInstanced sets their pointers.
        for (GLuint i = 0; i < 7; ++i) {
            glEnableVertexAttribArray(kModel + i);
            glVertexAttribDivisor(kModel + i, 1);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
        glBindVertexArray(0);
    }
    // Meshes re-uploaded every frame (blend shapes) keep their storage when it is big enough.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    const size_t vbytes = vertices.size() * sizeof(Vertex);
    // Capacities only grow: 100 vertices of 48 bytes allocate 4800 bytes, and a later 80 rewrite
    // the first 3840 in place.
    if (vbytes > vertexCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), vertices.data(),
                     GL_DYNAMIC_DRAW);
        vertexCapacity_ = vbytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices.data());
    }
    vertexCount_ = vertices.size();
    if (!indices) return;
    // The element buffer binding belongs to the vertex array, so without this line the indices
    // would go to whichever array was current.
    glBindVertexArray(vao_.id());
    const size_t ibytes = indices->size() * sizeof(std::uint32_t);
    if (ibytes > indexCapacity_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), indices->data(),
                     GL_STATIC_DRAW);
        indexCapacity_ = ibytes;
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes),
                        indices->data());
    }
    glBindVertexArray(0);
    indexCount_ = static_cast<GLsizei>(indices->size());
}

void GpuMesh::DrawInstanced(GLuint instances, GLintptr offset, GLsizei count) const {
    if (empty() || count <= 0) return;
    glBindVertexArray(vao_.id());
    // An attribute pointer captures the buffer bound when it is set, so the instance buffer must
    // be bound first. The pointers are set again for each draw because buffer and offset can both
    // change.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const GLsizei stride = sizeof(Instance);
    const auto base = static_cast<size_t>(offset);
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(
            kModel + i, 4, GL_FLOAT, GL_FALSE, stride,
            BufferOffset(base + offsetof(Instance, model) + i * sizeof(host::Vec4)));
    for (GLuint i = 0; i < 3; ++i)
        glVertexAttribPointer(
            kNormalMatrix + i, 3, GL_FLOAT, GL_FALSE, stride,
            BufferOffset(base + offsetof(Instance, normal) + i * sizeof(host::Vec3)));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
    glBindVertexArray(0);
}

}  // namespace desktop
