/*
 * Turns each part request into the same short sequence on one shared mesh builder: set the colour,
 * set the transform, add the shape. The builder keeps both settings between calls, so each part
 * sets them afresh and does not inherit those of the part before. Parts accumulate in the builder
 * until the mesh is built.
 */
#include "content/look/ModelKit.h"

#include <algorithm>
#include <cmath>

namespace content {

using host::Vec2;
using host::Vec3;
using host::Vec4;

void ModelKit::Box(const Vec3& centre, const Vec3& size, const Vec4& color, const Vec3& euler) {
    builder_.SetColor(color);
    // The cube spans -0.5 to 0.5, so scaling by size gives full extents: 0.2 reaches 0.1 either
    // side of centre.
    builder_.Place(centre, euler, size);
    builder_.AddBox();
}

void ModelKit::Rounded(const Vec3& centre, const Vec3& size, float roundness, const Vec4& color,
                       const Vec3& euler) {
    builder_.SetColor(color);
    builder_.Place(centre, euler, size);
    builder_.AddRoundedBox(roundness, 16, 10);
}

void ModelKit::Lathe(const Vec3& base, const std::vector<Vec2>& profile, const Vec4& color,
                     const Vec3& euler, int slices) {
    builder_.SetColor(color);
    // With no scale, profile radii and heights stay in model units, and height 0 lands on base.
    builder_.Place(base, euler);
    builder_.AddLathe(profile, slices);
}

void ModelKit::Ball(const Vec3& centre, const Vec3& radii, const Vec4& color, int slices) {
    builder_.SetColor(color);
    builder_.Place(centre, Vec3(0.0f), radii);
    // Two stacks per three slices, so 12 slices give 8 stacks; very low counts still get 3.
    builder_.AddSphere(slices, std::max(slices * 2 / 3, 3));
}

void ModelKit::Ring(const Vec3& centre, float major, float minor, const Vec4& color) {
    builder_.SetColor(color);
    // The torus lies around Y; a quarter turn about X points its hole along Z.
    builder_.Place(centre, Vec3(90, 0, 0));
    builder_.AddTorus(major, minor, 20, 8);
}

void ModelKit::Bar(const Vec2& a, const Vec2& b, float width, float depth, const Vec4& color,
                   float z, float roundness) {
    const Vec2 d = b - a;
    // Turning +Y by this angle about Z points it from a to b.
    const float angle = glm::degrees(std::atan2(-d.x, d.y));
    const Vec3 centre(0.5f * (a + b), z);
    const Vec3 size(width, glm::length(d), depth);
    if (roundness > 0.0f)
        Rounded(centre, size, roundness, color, Vec3(0, 0, angle));
    else
        Box(centre, size, color, Vec3(0, 0, angle));
}

void ModelKit::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii,
                    const Vec4& color) {
    builder_.SetColor(color);
    // Path points are already in model space, so an earlier part's placement must be cleared.
    builder_.SetTransform(host::Mat4(1.0f));
    builder_.AddTube(path, radii, 12);
}

void ModelKit::Panel(const Vec3& centre, const Vec2& size, const Vec4& color) {
    builder_.SetColor(color);
    builder_.SetTransform(host::Mat4(1.0f));
    builder_.AddSurface(1, 1, [&](float u, float v, Vec3& p, Vec3& n) {
        // Centring u and v on zero makes a width of 2 run from -1 to 1 around centre.
        p = centre + Vec3((u - 0.5f) * size.x, (v - 0.5f) * size.y, 0.0f);
        n = Vec3(0, 0, 1);
    });
}

}  // namespace content
