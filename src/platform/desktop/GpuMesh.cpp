/*
 * Turns a host mesh into one interleaved vertex buffer plus an index buffer, and draws it many
 * times per call. Upload builds the vertex array once and refills the buffers on later calls;
 * DrawInstanced then points the per-instance attributes at the caller's buffer. Upload has to come
 * first, since it sets the index count that drawing uses.
 */
#include "platform/desktop/GpuMesh.h"

#include <cstdint>

#include "host/Mesh.h"

namespace desktop {
namespace {

// Twelve floats, 48 bytes per vertex; the attribute offsets in Upload come from this layout.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// Works on a scratch mesh with just positions and indices, so the caller's mesh stays untouched
// and the normals follow the positions passed in.
std::vector<host::Vec3> SmoothNormals(const host::Mesh& mesh,
                                      const std::vector<host::Vec3>& positions) {
    host::Mesh copy;
    copy.positions = positions;
    copy.indices = mesh.indices;
    copy.RecalculateNormals();
    return copy.normals;
}

}  // namespace

// Null positions or normals mean the mesh's own. Normals whose count differs from the positions
// are replaced by computed ones.
void GpuMesh::Upload(const host::Mesh& mesh, const std::vector<host::Vec3>* positions,
                     const std::vector<host::Vec3>* normals) {
    const std::vector<host::Vec3>& pos = positions ? *positions : mesh.positions;
    const std::vector<host::Vec3>* nrm = normals ? normals : &mesh.normals;
    std::vector<host::Vec3> made;
    if (nrm->size() != pos.size()) {
        made = SmoothNormals(mesh, pos);
        nrm = &made;
    }
    std::vector<Vertex> vertices(pos.size());
    for (size_t i = 0; i < pos.size(); ++i) {
        Vertex& v = vertices[i];
        const host::Vec3& n = (*nrm)[i];
        // Missing attributes get neutral values: a zero uv, and white, which leaves a multiplied
        // colour unchanged.
        const host::Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : host::Vec2(0.0f);
        const host::Vec4 c = i < mesh.colors.size() ? mesh.colors[i] : host::Vec4(1.0f);
        v = {{pos[i].x, pos[i].y, pos[i].z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.x, c.y, c.z, c.w}};
    }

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
        // Four model columns and three normal-matrix columns, advancing once per instance. This
        // loop needs the normal-matrix locations to follow kModel + 3 directly. Their pointers are
        // set at draw time, because the instance buffer changes.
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
    // Capacity only grows: after 100 vertices (4800 bytes), an upload of 80 rewrites the first
    // 3840 bytes and leaves the rest stale, out of reach of the new indices.
    if (vbytes > vertexCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), vertices.data(),
                     GL_DYNAMIC_DRAW);
        vertexCapacity_ = vbytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices.data());
    }
    // The element buffer binding is part of the vertex array's state, so the array must be bound
    // for the index upload to reach indices_.
    glBindVertexArray(vao_.id());
    const size_t ibytes = mesh.indices.size() * sizeof(std::uint32_t);
    if (ibytes > indexCapacity_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), mesh.indices.data(),
                     GL_STATIC_DRAW);
        indexCapacity_ = ibytes;
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes),
                        mesh.indices.data());
    }
    glBindVertexArray(0);
    indexCount_ = static_cast<GLsizei>(mesh.indices.size());
}

// The offset is in bytes, to the first instance to draw. It goes into the attribute pointers
// because this draw call has no base-instance argument.
void GpuMesh::DrawInstanced(GLuint instances, GLintptr offset, GLsizei count) const {
    if (empty() || count <= 0) return;
    glBindVertexArray(vao_.id());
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
