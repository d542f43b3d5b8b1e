#include "content/look/MeshFactory.h"

#include <cmath>
#include <vector>

#include "content/look/HeadMesh.h"
#include "content/look/MeshBuilder.h"
#include "content/look/RoomMeshes.h"
#include "content/look/ToolMeshes.h"

namespace content {

using host::Vec2;
using host::Vec3;
using host::Vec4;

std::shared_ptr<host::Mesh> MeshFactory::Tuft() {
    // A lock of four thin strands: rooted side by side just under the skin, each tapering to
    // a point, gathered toward the tip with a little sway, so a beard of them reads as hair
    // rather than cones. Three-sided strands: a piece is a few pixels wide, and every
    // triangle costs a software renderer.
    constexpr int kStrands = 4;
    constexpr int kSides = 3;
    constexpr int kRings = 4;
    constexpr float kRootOffset = 0.66f;
    constexpr float kRootRadius = 0.34f;
    MeshBuilder b;
    for (int s = 0; s < kStrands; ++s) {
        const float angle = (static_cast<float>(s) + 0.5f) * 2.0f * host::kPi / kStrands;
        const Vec2 root = kRootOffset * Vec2(std::cos(angle), std::sin(angle));
        const float sway = (s % 2 ? 1.0f : -1.0f) * 0.12f;
        auto centreAt = [&](float t) {
            // Strands draw together toward the tip and bend a little, each its own way.
            const Vec2 c =
                root * (1.0f - 0.75f * t) + sway * std::sin(host::kPi * t) * Vec2(-root.y, root.x);
            return Vec3(c.x, -0.05f + 1.1f * t, c.y);
        };
        std::vector<std::uint32_t> previous;
        for (int k = 0; k < kRings; ++k) {
            const float t = static_cast<float>(k) / kRings;
            const Vec3 centre = centreAt(t);
            const float radius = kRootRadius * (1.0f - 0.8f * t);
            // Roots sit in the shade of the lock and the skin, tips catch the light.
            b.SetColor(Vec4(Vec3(0.62f + 0.38f * t), 1.0f));
            std::vector<std::uint32_t> ring;
            for (int side = 0; side < kSides; ++side) {
                const float a = angle + static_cast<float>(side) * 2.0f * host::kPi / kSides;
                const Vec3 out(std::cos(a), 0.0f, std::sin(a));
                ring.push_back(b.AddVertex(centre + out * radius, out));
            }
            if (!previous.empty())
                for (int side = 0; side < kSides; ++side) {
                    const auto next = static_cast<size_t>((side + 1) % kSides);
                    const auto here = static_cast<size_t>(side);
                    b.AddTriangle(previous[here], ring[here], ring[next]);
                    b.AddTriangle(previous[here], ring[next], previous[next]);
                }
            previous = std::move(ring);
        }
        b.SetColor(Vec4(1.0f));
        const std::uint32_t tip = b.AddVertex(centreAt(1.0f), Vec3(0, 1, 0));
        for (int side = 0; side < kSides; ++side)
            b.AddTriangle(previous[static_cast<size_t>(side)], tip,
                          previous[static_cast<size_t>((side + 1) % kSides)]);
    }
    return b.Build("Tuft");
}

MeshFactory::MeshMap MeshFactory::Primitives() {
    MeshMap out;
    {
        MeshBuilder b;
        b.AddSphere(24, 16);
        out["Mesh/Sphere"] = b.Build("Sphere");
    }
    {
        MeshBuilder b;
        b.AddBox();
        out["Mesh/Box"] = b.Build("Box");
    }
    {
        // A bead of water: round below, drawn to a short point above.
        MeshBuilder b;
        b.AddLathe({{0.0f, -0.5f},
                    {0.3f, -0.42f},
                    {0.48f, -0.2f},
                    {0.46f, 0.05f},
                    {0.3f, 0.28f},
                    {0.12f, 0.45f},
                    {0.0f, 0.55f}},
                   14);
        out["Mesh/WaterDrop"] = b.Build("WaterDrop");
    }
    return out;
}

MeshFactory::MeshMap MeshFactory::MakeAll() {
    MeshMap out = Primitives();
    out["Mesh/Head"] = HeadMesh::Head();
    out["Mesh/Eyes"] = HeadMesh::Eyes();
    out["Mesh/Tuft"] = Tuft();
    out.merge(ToolMeshes::MakeAll());
    out.merge(RoomMeshes::MakeAll());
    return out;
}

}  // namespace content
