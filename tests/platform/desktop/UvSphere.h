/*
 * Builds the mesh in two passes, a grid of positions and then two triangles for each grid cell,
 * before computing the normals and calling Apply.
 */
#pragma once
// A unit sphere of rings and segments, for drawing tests and the demo scene's head.

#include <cmath>
#include <cstdint>
#include <memory>

#include "host/Math.h"
#include "host/Mesh.h"

namespace desktop_test {

inline std::shared_ptr<host::Mesh> UvSphere(int rings, int segments) {
    auto mesh = std::make_shared<host::Mesh>();
    // Both bounds are inclusive, so the seam column is stored twice and every row has segments + 1
    // vertices.
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            const float t = host::kPi * static_cast<float>(r) / static_cast<float>(rings);
            const float p = 2.0f * host::kPi * static_cast<float>(s) / static_cast<float>(segments);
            mesh->positions.emplace_back(std::sin(t) * std::cos(p), std::cos(t),
                                         std::sin(t) * std::sin(p));
        }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // With 8 segments a row holds 9 vertices, so r = 1, s = 2 gives a = 11 and b = 20, the
            // vertex one ring below.
            const auto a = static_cast<std::uint32_t>(r * (segments + 1) + s);
            const auto b = a + static_cast<std::uint32_t>(segments + 1);
            mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    mesh->RecalculateNormals();
    mesh->Apply();
    return mesh;
}

}  // namespace desktop_test
