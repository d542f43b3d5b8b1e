#pragma once
// Triangle geometry for a backend to draw: positions with optional normals, texture
// coordinates and colours (each either empty or one per position), indices in threes, and
// blend shapes. A change is not seen by a backend until Apply bumps `version`.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/Bounds.h"
#include "host/Math.h"

namespace host {

// A named target shape: per-vertex offsets reached at weight 100.
struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaPositions;
    std::vector<Vec3> deltaNormals;  // empty, or one per position
};

class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> colors;
    std::vector<std::uint32_t> indices;

    // False when a blend shape's offsets do not match the positions; the shape is not added.
    bool AddBlendShape(BlendShape shape);
    const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }
    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // Index of the shape with that name, or -1.
    int BlendShapeIndex(std::string_view shapeName) const;

    // Empty when the mesh can be drawn; otherwise what is wrong with it.
    std::string Problem() const;

    void RecalculateBounds();
    // Smooth normals: each vertex gets the area-weighted average of its triangles' normals.
    void RecalculateNormals();
    const Bounds& bounds() const { return bounds_; }

    // Marks the data as changed (and refreshes the bounds), so a backend uploads it again.
    void Apply();
    unsigned version() const { return version_; }

    // Positions and normals with the blend shapes mixed in; weights are percentages by shape
    // index (missing ones count as 0) and are not limited to 0..100.
    void Blend(const std::vector<float>& weights, std::vector<Vec3>& outPositions,
               std::vector<Vec3>& outNormals) const;

private:
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
    unsigned version_ = 1;
};

}  // namespace host
