#include "content/look/MeshFactory.h"

#include <vector>

#include "content/look/HeadMesh.h"
#include "content/look/MeshBuilder.h"
#include "content/look/RoomMeshes.h"
#include "content/look/ToolMeshes.h"

namespace content {

using host::Vec2;
using host::Vec3;

std::shared_ptr<host::Mesh> MeshFactory::Tuft() {
    MeshBuilder b;
    // Thick at the root, tapering to a soft point; the root sits just under the skin.
    // Six sides: a piece is a few pixels wide, and every triangle costs a software renderer.
    b.AddLathe({{1.0f, -0.05f}, {0.9f, 0.35f}, {0.66f, 0.7f}, {0.28f, 1.0f}, {0.0f, 1.05f}}, 6);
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
        MeshBuilder b;
        b.AddSurface(1, 1, [](float u, float v, Vec3& p, Vec3& n) {
            p = Vec3(u - 0.5f, v - 0.5f, 0.0f);
            n = Vec3(0, 0, 1);
        });
        out["Mesh/Quad"] = b.Build("Quad");
    }
    {
        MeshBuilder b;
        b.AddLathe(
            {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}},
            20);
        out["Mesh/Cylinder"] = b.Build("Cylinder");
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
