#include "content/look/MeshFactory.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/look/HeadMesh.h"
#include "content/look/MeshBuilder.h"
#include "content/look/RoomMeshes.h"
#include "content/look/ToolMeshes.h"

namespace content {

using host::Vec2;
using host::Vec3;
using host::Vec4;

std::shared_ptr<host::Mesh> MeshFactory::Lock(const LockShape& shape, std::string name) {
    // Three-sided strands rooted just under the skin, each tapering to a point and gathered
    // toward the tip: a piece is a few pixels wide, and every triangle costs a software
    // renderer.
    constexpr int kSides = 3;
    MeshBuilder b;
    for (int s = 0; s < shape.strands; ++s) {
        const float angle = (static_cast<float>(s) + 0.5f) * 2.0f * host::kPi / shape.strands;
        // Roots round a ring, squeezed front to back for a flat lock.
        const Vec2 root =
            shape.rootOffset * Vec2(std::cos(angle), shape.depth * std::sin(angle));
        const float sway = (s % 2 ? 1.0f : -1.0f) * shape.sway;
        auto centreAt = [&](float t) {
            // Strands draw together toward the tip and bend a little, each its own way, in
            // as many half waves as the lock has, and the whole lock curls toward +Z.
            Vec2 c = root * (1.0f - shape.gather * t) +
                     sway * std::sin(host::kPi * t * shape.waves) * Vec2(-root.y, root.x);
            c.y += shape.curl * t * t;
            return Vec3(c.x, -0.05f + 1.1f * t, c.y);
        };
        std::vector<std::uint32_t> previous;
        for (int k = 0; k < shape.rings; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(shape.rings);
            const Vec3 centre = centreAt(t);
            const float radius = shape.rootRadius * (1.0f - 0.8f * t);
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
    return b.Build(std::move(name));
}

std::shared_ptr<host::Mesh> MeshFactory::Tuft() {
    // Four strands gathered to a point with a little sway: a beard of them reads as hair
    // rather than cones.
    return Lock({}, "Tuft");
}

std::shared_ptr<host::Mesh> MeshFactory::LongLock() {
    // A flat ribbon of six strands that waves down its length and barely gathers, so long
    // hair falls in locks.
    return Lock({.strands = 6, .rings = 5, .rootOffset = 0.82f, .rootRadius = 0.26f, .depth = 0.4f,
                 .sway = 0.16f, .gather = 0.45f, .waves = 2.0f, .curl = 0.35f},
                "LongLock");
}

std::shared_ptr<host::Mesh> MeshFactory::ClassicLock() {
    // Five short strands combed flat that come to a point and flick at the tip.
    return Lock({.strands = 5, .rings = 4, .rootOffset = 0.66f, .rootRadius = 0.32f,
                 .depth = 0.55f, .sway = 0.06f, .gather = 0.85f, .waves = 1.0f, .curl = 0.55f},
                "ClassicLock");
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
        // A bead of water: round below, drawn to a short point above, clear light blue with
        // the key light's glint up and to the left on its front (painted, not lit: a drop is
        // a few pixels across and a lit highlight would rarely land on one). The material
        // stays white, so the glint shows white.
        MeshBuilder b;
        b.SetColor(0.42f, 0.72f, 1.0f);
        b.AddLathe({{0.0f, -0.5f},
                    {0.3f, -0.42f},
                    {0.48f, -0.2f},
                    {0.46f, 0.05f},
                    {0.3f, 0.28f},
                    {0.12f, 0.45f},
                    {0.0f, 0.55f}},
                   14);
        b.SetColor(1.0f, 1.0f, 1.0f);
        b.Place(Vec3(-0.17f, 0.14f, 0.38f), Vec3(0.0f), Vec3(0.13f, 0.15f, 0.08f));
        b.AddSphere(8, 6);
        out["Mesh/WaterDrop"] = b.Build("WaterDrop");
    }
    return out;
}

MeshFactory::MeshMap MeshFactory::MakeAll() {
    MeshMap out = Primitives();
    HeadMesh::Heads heads = HeadMesh::Both();
    out["Mesh/Head"] = std::move(heads.clean);
    out["Mesh/Head Stubble"] = std::move(heads.stubbled);
    out["Mesh/Eyes"] = HeadMesh::Eyes();
    out["Mesh/Tuft"] = Tuft();
    out["Mesh/Lock/Long"] = LongLock();
    out["Mesh/Lock/Classic"] = ClassicLock();
    out.merge(ToolMeshes::MakeAll());
    out.merge(RoomMeshes::MakeAll());
    return out;
}

}  // namespace content
