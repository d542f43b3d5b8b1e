/*
 * Checks, derives and blends the per-vertex arrays that a mesh exposes publicly. Callers can edit
 * those arrays directly, so agreement between them is not assumed: Problem reports a mismatch,
 * while RecalculateNormals and Blend skip data that does not fit. The bounds go stale after an
 * edit until RecalculateBounds or Apply runs, and only Apply moves the version.
 */
#include "host/Mesh.h"

#include <algorithm>
#include <string>

namespace host {

bool Mesh::AddBlendShape(BlendShape shape) {
    // Offsets are compared with the positions as they are now, so fill in the positions before
    // adding shapes.
    if (shape.deltaPositions.size() != positions.size()) return false;
    if (!shape.deltaNormals.empty() && shape.deltaNormals.size() != positions.size()) return false;
    blendShapes_.push_back(std::move(shape));
    return true;
}

// Names are not checked for duplicates when shapes are added; the earliest match wins.
int Mesh::BlendShapeIndex(std::string_view shapeName) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

std::string Mesh::Problem() const {
    const size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) return "normals do not match the positions";
    if (!uvs.empty() && uvs.size() != n) return "uvs do not match the positions";
    if (!colors.empty() && colors.size() != n) return "colours do not match the positions";
    if (indices.size() % 3 != 0) return "index count is not a multiple of 3";
    for (std::uint32_t i : indices)
        if (i >= n) return "index " + std::to_string(i) + " is past the last position";
    for (const BlendShape& shape : blendShapes_)
        if (shape.deltaPositions.size() != n ||
            (!shape.deltaNormals.empty() && shape.deltaNormals.size() != n))
            return "blend shape '" + shape.name + "' does not match the positions";
    return {};
}

void Mesh::RecalculateBounds() {
    bounds_ = Bounds{};
    for (const Vec3& p : positions) bounds_.Encapsulate(p);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0.0f));
    // Stops before an incomplete last triangle: 7 indices give passes at t = 0 and t = 3 only.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // The cross product's length is twice the area, which weights big faces more.
        const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex that no triangle uses, or whose sum cancels to zero, gets straight up instead
        // of a division by zero.
        n = len > 0.0f ? n / len : Vec3(0, 1, 0);
    }
}

void Mesh::Apply() {
    RecalculateBounds();
    ++version_;
}

void Mesh::Blend(const std::vector<float>& weights, std::vector<Vec3>& outPositions,
                 std::vector<Vec3>& outNormals) const {
    outPositions = positions;
    outNormals = normals;
    bool normalsMoved = false;
    const size_t shapes = std::min(weights.size(), blendShapes_.size());
    for (size_t s = 0; s < shapes; ++s) {
        // A weight of 50 adds half of each offset, and 150 overshoots the shape by half.
        const float w = weights[s] / 100.0f;
        if (w == 0.0f) continue;
        const BlendShape& shape = blendShapes_[s];
        // Positions edited after the shape was added: the offsets no longer fit.
        if (shape.deltaPositions.size() != positions.size()) continue;
        for (size_t i = 0; i < outPositions.size(); ++i)
            outPositions[i] += shape.deltaPositions[i] * w;
        // A shape without normal offsets still moves the positions but leaves the normals alone.
        if (shape.deltaNormals.size() != outNormals.size()) continue;
        for (size_t i = 0; i < outNormals.size(); ++i) outNormals[i] += shape.deltaNormals[i] * w;
        normalsMoved = true;
    }
    // With no normals changed, the stored ones are returned exactly, without being rescaled to
    // unit length.
    if (!normalsMoved) return;
    for (Vec3& n : outNormals) {
        const float len = glm::length(n);
        if (len > 0.0f) n /= len;
    }
}

}  // namespace host
