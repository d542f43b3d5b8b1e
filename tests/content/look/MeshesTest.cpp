#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/look/HeadMesh.h"
#include "content/look/FaceRegions.h"
#include "content/look/HeadShape.h"
#include "content/look/MeshFactory.h"
#include "core/Utility.h"

namespace {

using host::Vec3;

const content::MeshFactory::MeshMap& Meshes() {
    static const content::MeshFactory::MeshMap meshes = content::MeshFactory::MakeAll();
    return meshes;
}

TEST(Meshes, EveryMeshCanBeDrawn) {
    ASSERT_FALSE(Meshes().empty());
    for (const auto& [path, mesh] : Meshes()) {
        SCOPED_TRACE(path);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->Problem(), "");
        EXPECT_FALSE(mesh->indices.empty());
        EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
        EXPECT_FALSE(mesh->bounds().empty);
        for (const Vec3& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f);
        // Front faces are the wound ones, and only they are drawn: a triangle wound against
        // its normals is invisible from the side it should show.
        int inward = 0;
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const auto a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
            const Vec3 face = glm::cross(mesh->positions[b] - mesh->positions[a],
                                         mesh->positions[c] - mesh->positions[a]);
            if (glm::length(face) < 1e-12f) continue;
            const Vec3 normal = mesh->normals[a] + mesh->normals[b] + mesh->normals[c];
            inward += glm::dot(face, normal) < 0.0f;
        }
        EXPECT_EQ(inward, 0) << "triangles wound against their normals, of "
                             << mesh->indices.size() / 3;
    }
}

TEST(Meshes, EveryToolHasItsModel) {
    for (size_t t = 0; t < Utility::TOOL_COUNT; ++t) {
        const auto tool = static_cast<Utility::Tool>(t);
        if (tool == Utility::Tool::NONE) continue;
        EXPECT_TRUE(Meshes().count("Mesh/Tool/" + Utility::ToolName(tool))) << int(t);
    }
    EXPECT_TRUE(Meshes().count("Mesh/Tool/COLORTOOL_Tip"));
}

// Every lock a piece draws (the beard's tuft, long hair's, the classic cut's) is a low-poly
// tapered piece one unit long, a unit wide at its root and narrow at its tip; the hair locks
// are flatter front to back than the round tuft, the long one the flattest.
TEST(Meshes, EachLockIsALowPolyTaperedPieceOneUnitLong) {
    struct Case {
        std::shared_ptr<host::Mesh> lock;
        size_t mostTriangles;
    };
    const Case cases[] = {{content::MeshFactory::Tuft(), 100u},
                          {content::MeshFactory::LongLock(), 170u},
                          {content::MeshFactory::ClassicLock(), 110u}};
    std::vector<float> depth;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock->name);
        EXPECT_LE(c.lock->indices.size() / 3, c.mostTriangles);
        EXPECT_NEAR(c.lock->bounds().min.y, 0.0f, 0.06f);
        EXPECT_NEAR(c.lock->bounds().max.y, 1.0f, 0.06f);
        float rootRadius = 0.0f, tipRadius = 0.0f, rootDepth = 0.0f;
        for (const Vec3& p : c.lock->positions) {
            const float r = std::hypot(p.x, p.z);
            if (p.y < 0.1f) {
                rootRadius = std::max(rootRadius, r);
                rootDepth = std::max(rootDepth, std::abs(p.z));
            }
            if (p.y > 0.9f) tipRadius = std::max(tipRadius, std::abs(p.x));
        }
        EXPECT_NEAR(rootRadius, 1.0f, 0.05f);
        EXPECT_LT(tipRadius, 0.45f);
        depth.push_back(rootDepth);
    }
    EXPECT_LT(depth[1], depth[2]);
    EXPECT_LT(depth[2], depth[0]);
}

// The expressions move only the parts they are about.
class HeadShapes : public testing::Test {
protected:
    static float MovedOutside(const host::BlendShape& shape, const host::Mesh& mesh,
                              bool (*near)(const Vec3&)) {
        float largest = 0.0f;
        for (size_t i = 0; i < mesh.positions.size(); ++i)
            if (!near(mesh.positions[i]))
                largest = std::max(largest, glm::length(shape.deltaPositions[i]));
        return largest;
    }
    static float MovedMost(const host::BlendShape& shape) {
        float largest = 0.0f;
        for (const Vec3& d : shape.deltaPositions) largest = std::max(largest, glm::length(d));
        return largest;
    }
    static bool NearEyes(const Vec3& p) {
        return std::abs(std::abs(p.x) - content::HeadShape::kEyeX) < 0.022f &&
               std::abs(p.y - content::HeadShape::kEyeY) < 0.022f;
    }
    static bool NearBrowsOrMouth(const Vec3& p) {
        return std::abs(p.y - content::HeadShape::kBrowY) < 0.015f ||
               (std::abs(p.y - content::HeadShape::kMouthY) < 0.015f && std::abs(p.x) < 0.035f);
    }

    std::shared_ptr<host::Mesh> head = content::HeadMesh::Head(content::HeadMesh::Beard::Grows);
};

// A man with a beard shows where it grows once it is shaved; one who never had a beard has no
// shadow on his cheeks or chin, and both heads are the same everywhere else.
TEST(HeadSkin, OnlyABeardedHeadIsShadowedWhereTheBeardGrows) {
    using content::HeadMesh;
    const auto [clean, bearded] = HeadMesh::Both();
    ASSERT_EQ(clean->colors.size(), bearded->colors.size());
    float darkest = 1.0f;
    int beardVertices = 0;
    for (size_t i = 0; i < clean->positions.size(); ++i) {
        const Vec3& p = clean->positions[i];
        const float ratio = (bearded->colors[i].r + bearded->colors[i].g) /
                            (clean->colors[i].r + clean->colors[i].g);
        const auto region = content::FaceRegions::Classify(p, clean->normals[i]);
        if (content::FaceRegions::IsBeard(region)) {
            darkest = std::min(darkest, ratio);
            ++beardVertices;
        }
        // Above the eyes no beard grows.
        if (p.y > content::HeadShape::kBrowY && p.z > 0.0f) {
            ASSERT_FLOAT_EQ(ratio, 1.0f) << p.x << ", " << p.y << ", " << p.z;
        }
    }
    EXPECT_GT(beardVertices, 100);
    EXPECT_LT(darkest, 0.9f) << "the shaved beard's shadow shows";
}

TEST_F(HeadShapes, EyesClosedAndPainAreShapesZeroAndOne) {
    ASSERT_EQ(head->blendShapeCount(), 2);
    EXPECT_EQ(head->blendShapes()[content::HeadMesh::kEyesClosedShape].name, "EyesClosed");
    EXPECT_EQ(head->blendShapes()[content::HeadMesh::kPainShape].name, "Pain");
}

TEST_F(HeadShapes, ClosingTheEyesMovesTheLidsOnly) {
    const auto& closed = head->blendShapes()[content::HeadMesh::kEyesClosedShape];
    EXPECT_GT(MovedMost(closed), 0.005f);
    EXPECT_EQ(MovedOutside(closed, *head, NearEyes), 0.0f);
}

TEST_F(HeadShapes, PainMovesBrowsAndMouthOnly) {
    const auto& pain = head->blendShapes()[content::HeadMesh::kPainShape];
    EXPECT_GT(MovedMost(pain), 0.004f);
    EXPECT_EQ(MovedOutside(pain, *head, NearBrowsOrMouth), 0.0f);
}

TEST_F(HeadShapes, ClosedLidsCoverTheEyesFront) {
    // Looking straight at an eye's centre from the front, the nearest surface of the closed
    // head is the lid, in front of the eyeball.
    std::vector<Vec3> positions, normals;
    head->Blend({100.0f, 0.0f}, positions, normals);
    const float eyeFront = content::HeadShape::kEyeZ + content::HeadShape::kEyeRadius;
    int lidVerticesInFront = 0;
    for (const Vec3& p : positions)
        if (std::abs(std::abs(p.x) - content::HeadShape::kEyeX) < 0.002f &&
            std::abs(p.y - content::HeadShape::kEyeY) < 0.003f && p.z > eyeFront)
            ++lidVerticesInFront;
    EXPECT_GT(lidVerticesInFront, 0);
    head->Blend({0.0f, 0.0f}, positions, normals);
    for (const Vec3& p : positions) {
        if (std::abs(std::abs(p.x) - content::HeadShape::kEyeX) < 0.002f &&
            std::abs(p.y - content::HeadShape::kEyeY) < 0.003f) {
            EXPECT_LE(p.z, eyeFront) << "an open lid hangs in front of the pupil";
        }
    }
}

}  // namespace
