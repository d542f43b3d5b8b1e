#pragma once
// Builds a triangle mesh out of parts. Each part is a parametric surface (sphere, lathe,
// torus...) or a box, placed by the current transform and carrying the current vertex colour
// and texture coordinate, so one mesh can hold a many-coloured model (tools, room pieces) or
// map whole parts onto single texels of a palette (the face).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Math.h"
#include "host/Mesh.h"

namespace content {

class MeshBuilder {
public:
    // Position and outward normal of a surface at u, v in 0..1.
    using Surface = std::function<void(float u, float v, host::Vec3& position, host::Vec3& normal)>;

    void SetTransform(const host::Mat4& transform);
    // Shorthand for a translation, rotation (Euler degrees) and scale.
    void Place(const host::Vec3& position, const host::Vec3& eulerDegrees = host::Vec3(0.0f),
               const host::Vec3& scale = host::Vec3(1.0f));
    void SetColor(const host::Vec4& color) { color_ = color; }
    void SetColor(float r, float g, float b) { color_ = host::Vec4(r, g, b, 1.0f); }
    void SetUv(const host::Vec2& uv) { uv_ = uv; }

    std::uint32_t AddVertex(const host::Vec3& position, const host::Vec3& normal);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // A grid of (uSteps + 1) x (vSteps + 1) vertices; quads split into two triangles.
    void AddSurface(int uSteps, int vSteps, const Surface& surface);

    // Unit sphere.
    void AddSphere(int slices, int stacks);
    // Unit "rounded box": a superellipsoid through the cube corners' directions; roundness 1
    // is a sphere, values toward 0 square it off.
    void AddRoundedBox(float roundness, int slices, int stacks);
    // Cube from -0.5 to 0.5 with flat faces.
    void AddBox();
    // A profile of (radius, height) points from bottom to top, turned around the y axis. A
    // point given twice makes a sharp edge there; ends at radius 0 close the shape.
    void AddLathe(const std::vector<host::Vec2>& profile, int slices);
    // Ring around the y axis.
    void AddTorus(float majorRadius, float minorRadius, int slices, int sides,
                  float sweepDegrees = 360.0f);
    // A tube along a polyline with a radius per point and rounded ends. Its cross-section is
    // an ellipse: `flatness` scales the extent toward `upHint` (lips and brows lie flat on
    // the skin).
    void AddTube(const std::vector<host::Vec3>& path, const std::vector<float>& radii, int sides,
                 const host::Vec3& upHint = host::Vec3(0, 0, 1), float flatness = 1.0f);

    // Multiplies the colour of every vertex from `first` on by what `tint` gives for its
    // position and normal (shading painted into a part: blush, stubble, shadow in creases).
    void Tint(size_t first,
              const std::function<host::Vec4(const host::Vec3& position, const host::Vec3& normal)>&
                  tint);

    size_t vertexCount() const { return positions_.size(); }
    // The finished mesh, bounds computed.
    std::shared_ptr<host::Mesh> Build(std::string name) const;
    const std::vector<host::Vec3>& positions() const { return positions_; }
    const std::vector<host::Vec3>& normals() const { return normals_; }

private:
    host::Mat4 transform_{1.0f};
    glm::mat3 normalMatrix_{1.0f};
    host::Vec4 color_{1.0f};
    host::Vec2 uv_{0.0f};
    std::vector<host::Vec3> positions_;
    std::vector<host::Vec3> normals_;
    std::vector<host::Vec2> uvs_;
    std::vector<host::Vec4> colors_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace content
