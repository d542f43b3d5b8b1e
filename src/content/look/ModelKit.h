#pragma once
// Places coloured parts with one call each, for models put together from simple shapes
// (tools, furniture). Sizes are full extents; angles are Euler degrees.

#include <memory>
#include <string>
#include <vector>

#include "content/look/MeshBuilder.h"

namespace content {

class ModelKit {
public:
    void Box(const host::Vec3& centre, const host::Vec3& size, const host::Vec4& color,
             const host::Vec3& euler = host::Vec3(0.0f));
    void Rounded(const host::Vec3& centre, const host::Vec3& size, float roundness,
                 const host::Vec4& color, const host::Vec3& euler = host::Vec3(0.0f));
    // A profile of (radius, height) points turned around the part's own y axis.
    void Lathe(const host::Vec3& base, const std::vector<host::Vec2>& profile,
               const host::Vec4& color, const host::Vec3& euler = host::Vec3(0.0f),
               int slices = 20);
    void Ball(const host::Vec3& centre, const host::Vec3& radii, const host::Vec4& color,
              int slices = 12);
    // A ring standing in the XY plane (its hole along Z).
    void Ring(const host::Vec3& centre, float major, float minor, const host::Vec4& color);
    // A bar in the XY plane from a to b, `width` across and `depth` along Z, centred at z.
    void Bar(const host::Vec2& a, const host::Vec2& b, float width, float depth,
             const host::Vec4& color, float z = 0.0f, float roundness = 0.0f);
    // A round tube through the points.
    void Tube(const std::vector<host::Vec3>& path, const std::vector<float>& radii,
              const host::Vec4& color);
    // A flat rectangle in the XY plane facing +Z.
    void Panel(const host::Vec3& centre, const host::Vec2& size, const host::Vec4& color);

    std::shared_ptr<host::Mesh> Build(const std::string& name) const {
        return builder_.Build(name);
    }

private:
    MeshBuilder builder_;
};

}  // namespace content
