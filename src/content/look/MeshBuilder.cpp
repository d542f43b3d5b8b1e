/*
 * Turns simple shapes (sphere, rounded box, box, lathe, torus, tube) into one growing set of
 * vertex arrays and an index list. The curved shapes describe themselves as a function of u and v
 * that AddSurface samples on a grid; the box adds its corners directly. Either way vertices pass
 * through AddVertex, which applies the transform, uv and colour current at that moment, so those
 * must be set before a shape is added. Tint can then recolour vertices already stored, and Build
 * copies the result into a mesh.
 */
#include "content/look/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace content {
namespace {

using host::kPi;
using host::Vec2;
using host::Vec3;

// Raises the magnitude and puts the sign back, since pow of a negative base with a fractional
// exponent is NaN: v = -0.25 with e = 0.5 gives -0.5.
float SignedPow(float v, float e) {
    return std::copysign(std::pow(std::abs(v), e), v);
}

Vec3 SafeNormalize(const Vec3& v, const Vec3& otherwise) {
    const float len = glm::length(v);
    return len > 1e-12f ? v / len : otherwise;
}

}  // namespace

// Affects only vertices added afterwards. Normals need the inverse transpose to stay perpendicular
// under uneven scale: with scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before it is
// normalised.
void MeshBuilder::SetTransform(const host::Mat4& transform) {
    transform_ = transform;
    normalMatrix_ = glm::transpose(glm::inverse(glm::mat3(transform)));
}

// Replaces the current transform rather than stacking on it.
void MeshBuilder::Place(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
    SetTransform(host::ComposeTrs(position, host::QuatFromEuler(eulerDegrees), scale));
}

std::uint32_t MeshBuilder::AddVertex(const Vec3& position, const Vec3& normal) {
    positions_.push_back(Vec3(transform_ * host::Vec4(position, 1.0f)));
    normals_.push_back(SafeNormalize(normalMatrix_ * normal, Vec3(0, 1, 0)));
    uvs_.push_back(uv_);
    colors_.push_back(color_);
    return static_cast<std::uint32_t>(positions_.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Only front faces are drawn, so every triangle is wound to face along its corners'
    // normals, whichever way round a shape's parameters happen to run.
    const Vec3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    // The test uses transformed positions and normals, so a mirroring transform, which reverses
    // the winding, is corrected here too. A shape's normals therefore decide which side is
    // visible.
    if (glm::dot(face, normals_[a] + normals_[b] + normals_[c]) < 0.0f) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

// Both ends of u and v get their own vertices, so a closed shape has a doubled seam and the grid
// holds (uSteps + 1) * (vSteps + 1) vertices. With uSteps = 2 and vSteps = 1, row is 3 and the
// first cell gives triangles (0, 1, 4) and (0, 4, 3).
void MeshBuilder::AddSurface(int uSteps, int vSteps, const Surface& surface) {
    uSteps = std::max(uSteps, 1);
    vSteps = std::max(vSteps, 1);
    const auto first = static_cast<std::uint32_t>(positions_.size());
    for (int j = 0; j <= vSteps; ++j) {
        for (int i = 0; i <= uSteps; ++i) {
            Vec3 p, n;
            surface(static_cast<float>(i) / static_cast<float>(uSteps),
                    static_cast<float>(j) / static_cast<float>(vSteps), p, n);
            AddVertex(p, n);
        }
    }
    const auto row = static_cast<std::uint32_t>(uSteps + 1);
    for (int j = 0; j < vSteps; ++j) {
        for (int i = 0; i < uSteps; ++i) {
            const std::uint32_t a =
                first + static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
            AddTriangle(a, a + 1, a + row + 1);
            AddTriangle(a, a + row + 1, a + row);
        }
    }
}

// Radius 1, unlike the boxes, which are 1 across; u = 0 lies toward +Z.
void MeshBuilder::AddSphere(int slices, int stacks) {
    AddSurface(slices, stacks, [](float u, float v, Vec3& p, Vec3& n) {
        const float phi = u * 2.0f * kPi;
        const float theta = (1.0f - v) * kPi;  // from the bottom pole up
        n = Vec3(std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi));
        p = n;
    });
}

// Roundness 1 gives a sphere of diameter 1, and smaller values approach a cube. The lower clamp
// keeps the exponent above zero, where the shape would collapse onto its corners.
void MeshBuilder::AddRoundedBox(float roundness, int slices, int stacks) {
    const float e = std::clamp(roundness, 0.05f, 1.0f);
    AddSurface(slices, stacks, [e](float u, float v, Vec3& p, Vec3& n) {
        const float phi = u * 2.0f * kPi;
        const float theta = (1.0f - v) * kPi;
        const float st = std::sin(theta), ct = std::cos(theta);
        const float sp = std::sin(phi), cp = std::cos(phi);
        // Superellipsoid: powers of the sphere's factors; the normal uses the complementary
        // exponent, which keeps the flat faces lit flat.
        p = Vec3(SignedPow(st, e) * SignedPow(sp, e), SignedPow(ct, e),
                 SignedPow(st, e) * SignedPow(cp, e));
        n = Vec3(SignedPow(st, 2.0f - e) * SignedPow(sp, 2.0f - e), SignedPow(ct, 2.0f - e),
                 SignedPow(st, 2.0f - e) * SignedPow(cp, 2.0f - e));
        p *= 0.5f;
    });
}

void MeshBuilder::AddBox() {
    static const Vec3 kNormals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                     {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    // Each face has four vertices of its own, so normals are not shared across edges and the edges
    // stay sharp.
    for (const Vec3& n : kNormals) {
        // Two axes across the face, ordered so the corners wind outward.
        const Vec3 a = std::abs(n.y) > 0.5f ? Vec3(0, 0, n.y) : Vec3(0, 1, 0);
        const Vec3 b = glm::cross(n, a);
        const std::uint32_t i0 = AddVertex(0.5f * (n - a - b), n);
        const std::uint32_t i1 = AddVertex(0.5f * (n + a - b), n);
        const std::uint32_t i2 = AddVertex(0.5f * (n + a + b), n);
        const std::uint32_t i3 = AddVertex(0.5f * (n - a + b), n);
        AddTriangle(i0, i1, i2);
        AddTriangle(i0, i2, i3);
    }
}

// Revolves the profile around the Y axis. It should run from bottom to top along an outer wall: an
// upward step (0, 1) gives the normal (1, 0), away from the axis, while a downward one faces
// inward, and the triangles follow.
void MeshBuilder::AddLathe(const std::vector<Vec2>& profile, int slices) {
    if (profile.size() < 2) return;
    const int count = static_cast<int>(profile.size());
    // Outward normal of each segment in the (radius, height) plane; a repeated point gives a
    // zero-length segment, which contributes nothing and so leaves a crease.
    std::vector<Vec2> segment(profile.size() - 1);
    for (int i = 0; i + 1 < count; ++i) {
        const Vec2 d = profile[static_cast<size_t>(i + 1)] - profile[static_cast<size_t>(i)];
        const float len = glm::length(d);
        segment[static_cast<size_t>(i)] = len > 1e-9f ? Vec2(d.y, -d.x) / len : Vec2(0.0f);
    }
    std::vector<Vec2> normal(profile.size());
    for (int i = 0; i < count; ++i) {
        Vec2 n(0.0f);
        if (i > 0) n += segment[static_cast<size_t>(i - 1)];
        if (i + 1 < count) n += segment[static_cast<size_t>(i)];
        const float len = glm::length(n);
        // Where neighbouring segments cancel or have no length, the first point faces down and the
        // others up.
        normal[static_cast<size_t>(i)] = len > 1e-9f ? n / len : Vec2(0.0f, i == 0 ? -1.0f : 1.0f);
    }
    AddSurface(slices, count - 1, [&](float u, float v, Vec3& p, Vec3& n) {
        // v arrives as j / (count - 1), so rounding recovers the exact profile index despite
        // floating-point error.
        const auto k = static_cast<size_t>(std::lround(v * static_cast<float>(count - 1)));
        const float phi = u * 2.0f * kPi;
        const float s = std::sin(phi), c = std::cos(phi);
        p = Vec3(profile[k].x * s, profile[k].y, profile[k].x * c);
        n = Vec3(normal[k].x * s, normal[k].y, normal[k].x * c);
    });
}

// The ring lies around the Y axis; a sweep below 360 degrees leaves both ends open, without caps.
void MeshBuilder::AddTorus(float majorRadius, float minorRadius, int slices, int sides,
                           float sweepDegrees) {
    const float sweep = glm::radians(sweepDegrees);
    AddSurface(slices, sides, [=](float u, float v, Vec3& p, Vec3& n) {
        const float phi = u * sweep;
        const float theta = v * 2.0f * kPi;
        const Vec3 out(std::sin(phi), 0.0f, std::cos(phi));
        n = out * std::cos(theta) + Vec3(0, -std::sin(theta), 0);
        p = out * majorRadius + n * minorRadius;
    });
}

void MeshBuilder::AddTube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides,
                          const Vec3& upHint, float flatness) {
    // Surplus points or radii are ignored, and fewer than two pairs add nothing.
    const size_t count = std::min(path.size(), radii.size());
    if (count < 2) return;
    // Rings: a cap ring and an apex before the path, the path's own rings, then the same at
    // the far end; each ring has a centre, a radius and a tangent.
    struct Ring {
        Vec3 center;
        float radius;
        Vec3 tangent;
        float bulge;  // how far the normal leans along the tangent (caps)
    };
    std::vector<Ring> rings;
    // Direction from the previous to the next point, which averages the bend at inner points; at
    // the ends the missing neighbour is replaced by the point itself.
    auto tangentAt = [&](size_t i) {
        const Vec3 a = path[i > 0 ? i - 1 : 0];
        const Vec3 b = path[std::min(i + 1, count - 1)];
        return SafeNormalize(b - a, Vec3(1, 0, 0));
    };
    const Vec3 t0 = tangentAt(0), t1 = tangentAt(count - 1);
    rings.push_back({path[0] - t0 * radii[0], 0.0f, t0, -1.0f});
    // Moving out by 0.7 of the radius and shrinking to 0.7 of it lands almost on a hemisphere
    // (0.49 + 0.49 = 0.98), so one ring and the apex suffice for a round cap. The caps lengthen
    // the tube by its end radius at either end.
    rings.push_back({path[0] - t0 * radii[0] * 0.7f, radii[0] * 0.7f, t0, -0.7f});
    for (size_t i = 0; i < count; ++i) rings.push_back({path[i], radii[i], tangentAt(i), 0.0f});
    rings.push_back(
        {path[count - 1] + t1 * radii[count - 1] * 0.7f, radii[count - 1] * 0.7f, t1, 0.7f});
    rings.push_back({path[count - 1] + t1 * radii[count - 1], 0.0f, t1, 1.0f});

    const int ringCount = static_cast<int>(rings.size());
    AddSurface(sides, ringCount - 1, [&](float u, float v, Vec3& p, Vec3& n) {
        const Ring& r =
            rings[static_cast<size_t>(std::lround(v * static_cast<float>(ringCount - 1)))];
        // Every ring takes its sideways axis from the same hint, which keeps the flattened
        // direction steady along the path. The hint should not run parallel to the path, as the
        // cross product then vanishes.
        const Vec3 side = SafeNormalize(glm::cross(r.tangent, upHint), Vec3(0, 1, 0));
        const Vec3 up = glm::cross(side, r.tangent);
        const float a = u * 2.0f * kPi;
        const Vec3 radial = side * std::cos(a) + up * std::sin(a);
        p = r.center + (side * std::cos(a) + up * (std::sin(a) * flatness)) * r.radius;
        // An ellipse's normal divides by the axis its position multiplies by: at flatness 0.5 and
        // 45 degrees the point is (0.71, 0.35) but the normal runs along (0.71, 1.41). The floor
        // avoids dividing by zero for a fully flat tube.
        const Vec3 crossSection =
            side * std::cos(a) + up * (std::sin(a) / std::max(flatness, 0.05f));
        // The square root makes the radial share complement the lean along the tangent: none at
        // the apex, about 0.71 at a bulge of 0.7, all of it on the path's own rings.
        n = SafeNormalize(SafeNormalize(crossSection, radial) *
                                  std::sqrt(1.0f - std::min(r.bulge * r.bulge, 1.0f)) +
                              r.tangent * r.bulge,
                          radial);
    });
}

// Copies the arrays, so the builder keeps its contents and can go on growing. Apply comes last
// because the mesh's data must be complete by then.
std::shared_ptr<host::Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<host::Mesh>();
    mesh->name = std::move(name);
    mesh->positions = positions_;
    mesh->normals = normals_;
    mesh->uvs = uvs_;
    mesh->colors = colors_;
    mesh->indices = indices_;
    mesh->Apply();
    return mesh;
}

// Multiplies into the stored colours from index first to the end, so repeated tints compound. The
// callback sees positions and normals after the transform, not in the shape's own space.
void MeshBuilder::Tint(
    size_t first,
    const std::function<host::Vec4(const host::Vec3& position, const host::Vec3& normal)>& tint) {
    for (size_t i = first; i < positions_.size(); ++i) colors_[i] *= tint(positions_[i], normals_[i]);
}

}  // namespace content
