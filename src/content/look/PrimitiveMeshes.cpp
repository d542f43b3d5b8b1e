#include "content/look/PrimitiveMeshes.h"

#include <cmath>
#include <functional>

#include "host/Mesh.h"
#include "host/Resources.h"
#include "host/World.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// On a hit `make` never runs and the shape is not checked: asking for a box at a path that already
// holds a sphere gives the sphere.
std::shared_ptr<host::Mesh> Registered(host::World& world, const std::string& path,
                                       const std::function<std::shared_ptr<host::Mesh>()>& make) {
    if (auto mesh = world.resources().Load<host::Mesh>(path)) return mesh;
    auto mesh = make();
    // Naming and applying come before registration, so the mesh found under this path later is
    // already finished.
    mesh->name = path;
    mesh->Apply();
    world.resources().Register<host::Mesh>(path, mesh);
    return mesh;
}

}  // namespace

std::shared_ptr<host::Mesh> PrimitiveMeshes::Sphere(host::World& world, const std::string& path) {
    return Registered(world, path, [] { return MakeSphere(16, 24); });
}

std::shared_ptr<host::Mesh> PrimitiveMeshes::Box(host::World& world, const std::string& path) {
    return Registered(world, path, [] { return MakeBox(); });
}

std::shared_ptr<host::Mesh> PrimitiveMeshes::Tuft(host::World& world, const std::string& path) {
    return Registered(world, path, [] { return MakeTuft(6); });
}

std::shared_ptr<host::Mesh> PrimitiveMeshes::Head(host::World& world, const std::string& path) {
    return Registered(world, path, [] {
        auto mesh = MakeSphere(24, 32);
        host::BlendShape lids{"EyesClosed", {}, {}};
        host::BlendShape pain{"Pain", {}, {}};
        // Both shapes get one delta per vertex, zero outside their band, so the delta lists stay
        // parallel to the positions.
        for (host::Vec3& p : mesh->positions) {
            // Directions on the unit sphere: the face looks toward +z; lids sit in a band
            // above the middle, the mouth below it.
            const bool front = p.z > 0.4f;
            const bool eyeBand = front && p.y > 0.1f && p.y < 0.6f;
            const bool mouthBand = front && p.y < -0.4f && p.y > -0.95f;
            lids.deltaPositions.push_back(eyeBand ? host::Vec3(0.0f, -0.016f, 0.005f)
                                                  : host::Vec3(0.0f));
            // The sideways pull grows with distance from the middle: at p.x = 0.5 the vertex moves
            // 0.013 m inward, and at p.x = 0 not at all.
            pain.deltaPositions.push_back(mouthBand ? host::Vec3(-0.026f * p.x, 0.013f, -0.008f)
                                                    : host::Vec3(0.0f));
            // Scaling comes last because the bands above are tested on the unit sphere, while the
            // deltas are already in metres. Normals need no change under a uniform scale.
            p *= kHeadRadius;
        }
        // The order of these two calls fixes the indices: lids are shape 0, pain is shape 1.
        mesh->AddBlendShape(std::move(lids));
        mesh->AddBlendShape(std::move(pain));
        return mesh;
    });
}

// Both counts must be above zero, since the angles divide by them.
std::shared_ptr<host::Mesh> PrimitiveMeshes::MakeSphere(int rings, int segments) {
    auto mesh = std::make_shared<host::Mesh>();
    for (int r = 0; r <= rings; ++r) {
        const float theta = kPi * static_cast<float>(r) / static_cast<float>(rings);
        // Running to `segments` inclusive repeats the first column at the seam, so u can reach 1
        // there instead of wrapping back. 16 rings and 24 segments give 17 x 25 = 425 vertices.
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const host::Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                               std::sin(theta) * std::sin(phi));
            mesh->positions.push_back(n);
            mesh->normals.push_back(n);
            mesh->uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                                   static_cast<float>(r) / static_cast<float>(rings));
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * row + s;
            const std::uint32_t b = a + row;
            // Counter-clockwise seen from outside. In the first and last ring one triangle of each
            // quad has no area, as a pole's vertices coincide.
            mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return mesh;
}

std::shared_ptr<host::Mesh> PrimitiveMeshes::MakeBox() {
    auto mesh = std::make_shared<host::Mesh>();
    const host::Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            const host::Vec3 n = axes[axis] * sign;
            const host::Vec3 u = axes[(axis + 1) % 3];
            // Taking v from n and u makes u x v equal n for either sign, so one index order winds
            // both opposite faces outward.
            const host::Vec3 v = glm::cross(n, u);
            // Read before the corners are added, so it is the index of this face's first one.
            // Faces share no vertices, which keeps each normal flat.
            const auto base = static_cast<std::uint32_t>(mesh->positions.size());
            for (const auto& [a, b] :
                 {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                mesh->positions.push_back(0.5f * (n + a * u + b * v));
                mesh->normals.push_back(n);
                mesh->uvs.emplace_back(0.5f * (a + 1.0f), 0.5f * (b + 1.0f));
            }
            mesh->indices.insert(mesh->indices.end(),
                                 {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    return mesh;
}

std::shared_ptr<host::Mesh> PrimitiveMeshes::MakeTuft(int segments) {
    // A cone of unit height along +y from a base of radius 0.5: the tip is narrower than the
    // root, so a tuft reads as hair rather than a rod.
    auto mesh = std::make_shared<host::Mesh>();
    for (int s = 0; s <= segments; ++s) {
        const float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const host::Vec3 out(std::cos(phi), 0.0f, std::sin(phi));
        mesh->positions.push_back(out * 0.5f);
        mesh->positions.push_back(out * 0.15f + host::Vec3(0.0f, 1.0f, 0.0f));
        mesh->normals.push_back(out);
        mesh->normals.push_back(out);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        // Vertices alternate base and tip, so column s starts at 2s. With 6 segments the last quad
        // uses 10 to 13, the repeated seam column being 12 and 13.
        const std::uint32_t a = 2 * s;
        mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    return mesh;
}
