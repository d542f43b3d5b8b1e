#include <gtest/gtest.h>

#include <cmath>

#include "platform/shared/UiMesh.h"

namespace {

using desktop::UiMesh;

const host::Rect kClip{{0, 0}, {1000, 1000}};
const host::Vec4 kWhite(1.0f);

// The area the triangles cover.
float Area(const UiMesh& mesh) {
    float area = 0.0f;
    const auto& v = mesh.vertices();
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const host::Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Sweeps of a 200 x 100 rectangle cover the fraction of its area that the angle, measured
// round its centre to its edges, encloses.
TEST(UiMeshTest, SectorCoversTheSweptPartOfTheRectangle) {
    const host::Rect rect{{0, 0}, {200, 100}};
    struct Case {
        float start, sweep, area;
    };
    const Case cases[] = {
        {270, -180, 10000},                   // half, from the bottom clockwise: the left half
        {270, 180, 10000},  {0, 360, 20000},  // all of it
        {0, -360, 20000},   {0, 90, 5000},    // the top-right quarter
        {90, -45, 1250},  // from the top toward the right: 45 degrees reach x = 150
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        UiMesh mesh;
        mesh.AddSector(1, kClip, rect, {{0, 0}, {1, 1}}, kWhite, c.start, c.sweep);
        EXPECT_NEAR(Area(mesh), c.area, 1.0f) << c.start << " " << c.sweep;
    }
}

// Texture coordinates follow the position inside the rectangle.
TEST(UiMeshTest, SectorTextureCoordinatesFollowThePosition) {
    UiMesh mesh;
    const host::Rect rect{{100, 100}, {100, 100}};
    mesh.AddSector(1, kClip, rect, {{0.5f, 0.0f}, {0.5f, 1.0f}}, kWhite, 0, 360);
    ASSERT_FALSE(mesh.vertices().empty());
    for (const auto& v : mesh.vertices()) {
        const host::Vec2 f = (v.position - rect.min) / rect.size;
        EXPECT_NEAR(v.uv.x, 0.5f + 0.5f * f.x, 1e-5f);
        EXPECT_NEAR(v.uv.y, f.y, 1e-5f);
    }
}

// Consecutive items with the same texture and clip share a draw; a change starts a new one.
TEST(UiMeshTest, BatchesBreakOnTextureOrClip) {
    UiMesh mesh;
    const host::Rect r{{0, 0}, {10, 10}};
    const host::Rect otherClip{{0, 0}, {5, 5}};
    mesh.AddQuad(1, kClip, r, {0, 0}, {1, 1}, kWhite);
    mesh.AddQuad(1, kClip, r, {0, 0}, {1, 1}, kWhite);
    mesh.AddQuad(2, kClip, r, {0, 0}, {1, 1}, kWhite);
    mesh.AddQuad(2, otherClip, r, {0, 0}, {1, 1}, kWhite);
    mesh.AddQuad(1, kClip, r, {0, 0}, {1, 1}, kWhite);
    mesh.AddQuad(1, kClip, {{0, 0}, {0, 10}}, {0, 0}, {1, 1}, kWhite);  // empty: nothing
    ASSERT_EQ(mesh.batches().size(), 4u);
    EXPECT_EQ(mesh.batches()[0].count, 12u);
    EXPECT_EQ(mesh.batches()[1].first, 12u);
    EXPECT_EQ(mesh.vertices().size(), 30u);
}

}  // namespace
