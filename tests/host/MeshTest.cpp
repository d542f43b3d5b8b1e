/*
 * Checks Mesh on a single right triangle, which a helper builds afresh so that damage done in one
 * check can't reach the next. Derived data follows the public arrays on request: Apply refreshes
 * the bounds and raises the version, RecalculateNormals rebuilds the normals from the winding, and
 * Problem describes arrays that don't agree. Blend shapes are size-checked when added and mixed
 * later by Blend into output vectors supplied by the caller.
 */
#include <gtest/gtest.h>

#include "host/Mesh.h"

using namespace host;

namespace {

Mesh Triangle() {
    Mesh m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.indices = {0, 1, 2};
    return m;
}

}  // namespace

TEST(MeshTest, ApplyRefreshesBoundsAndBumpsTheVersion) {
    Mesh m = Triangle();
    const unsigned v = m.version();
    EXPECT_TRUE(m.bounds().empty);
    m.Apply();
    EXPECT_GT(m.version(), v);
    EXPECT_EQ(m.bounds().min, Vec3(0, 0, 0));
    // No vertex sits at (1, 1, 0); the maximum is taken per axis, x from the second vertex and y
    // from the third.
    EXPECT_EQ(m.bounds().max, Vec3(1, 1, 0));
}

TEST(MeshTest, ProblemNamesWhatABackendCouldNotDraw) {
    struct Case {
        const char* what;
        void (*spoil)(Mesh&);
    };
    const Case cases[] = {
        {"normals", [](Mesh& m) { m.normals = {Vec3(0, 0, 1)}; }},
        {"uvs",
         [](Mesh& m) {
             m.uvs = {Vec2(0), Vec2(0)};
         }},
        {"colours", [](Mesh& m) { m.colors.assign(4, Vec4(1)); }},
        {"multiple of 3", [](Mesh& m) { m.indices.push_back(0); }},
        {"index 3", [](Mesh& m) { m.indices[2] = 3; }},
    };
    EXPECT_EQ(Triangle().Problem(), "");
    for (const Case& c : cases) {
        Mesh m = Triangle();
        // The change is made on a fresh triangle, so the text found in Problem comes from this
        // case alone.
        c.spoil(m);
        EXPECT_NE(m.Problem().find(c.what), std::string::npos) << c.what << ": " << m.Problem();
    }
    Mesh edited = Triangle();
    ASSERT_TRUE(edited.AddBlendShape({"s", std::vector<Vec3>(3, Vec3(0)), {}}));
    // The shape was accepted with three offsets for three vertices. A fourth vertex breaks that
    // match, while the indices stay valid, so the shape is what gets named.
    edited.positions.push_back(Vec3(2));
    edited.indices = {0, 1, 2};
    EXPECT_NE(edited.Problem().find("blend shape 's'"), std::string::npos);
}

TEST(MeshTest, RecalculatedNormalsFaceOutOfTheWindingSide) {
    Mesh m = Triangle();
    m.RecalculateNormals();
    ASSERT_EQ(m.normals.size(), 3u);
    for (const Vec3& n : m.normals) EXPECT_NEAR(glm::distance(n, Vec3(0, 0, 1)), 0.0f, 1e-6f);

    m.indices = {0, 2, 1};
    m.RecalculateNormals();
    EXPECT_NEAR(m.normals[0].z, -1.0f, 1e-6f);
}

TEST(MeshTest, BlendShapesWithMismatchedOffsetsAreRefused) {
    Mesh m = Triangle();
    EXPECT_FALSE(m.AddBlendShape({"short", std::vector<Vec3>(2, Vec3(0)), {}}));
    EXPECT_FALSE(
        m.AddBlendShape({"badNormals", std::vector<Vec3>(3, Vec3(0)), std::vector<Vec3>(1)}));
    EXPECT_TRUE(m.AddBlendShape({"ok", std::vector<Vec3>(3, Vec3(0)), {}}));
    EXPECT_EQ(m.blendShapeCount(), 1);
    EXPECT_EQ(m.BlendShapeIndex("ok"), 0);
    EXPECT_EQ(m.BlendShapeIndex("short"), -1);
}

TEST(MeshTest, BlendMixesOffsetsByPercentageAndRenormalisesNormals) {
    Mesh m = Triangle();
    m.RecalculateNormals();
    ASSERT_TRUE(m.AddBlendShape({"up", std::vector<Vec3>(3, Vec3(0, 2, 0)), {}}));
    ASSERT_TRUE(m.AddBlendShape(
        {"tilt", std::vector<Vec3>(3, Vec3(1, 0, 0)), std::vector<Vec3>(3, Vec3(1, 0, -1))}));

    std::vector<Vec3> pos, nrm;
    m.Blend({50.0f}, pos, nrm);
    EXPECT_EQ(pos[0], Vec3(0, 1, 0)) << "half of +2 in y; the missing weight counts as 0";
    EXPECT_EQ(nrm[0], Vec3(0, 0, 1));

    // For vertex 1: (1,0,0) - 0.5*(0,2,0) + 1.0*(1,0,0) = (2,-1,0).
    m.Blend({-50.0f, 100.0f}, pos, nrm);
    EXPECT_EQ(pos[1], Vec3(2, -1, 0)) << "negative weights push the other way";
    EXPECT_NEAR(glm::distance(nrm[1], Vec3(1, 0, 0)), 0.0f, 1e-6f)
        << "(0,0,1)+(1,0,-1), normalised";
}
