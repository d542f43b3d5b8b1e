#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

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

// An item joins an earlier run of its texture and clip only over items that do not lie
// under it, so the picture is the same with fewer draws.
TEST(UiMeshTest, ItemsJoinAnEarlierRunOnlyOverWhatTheyDoNotCover) {
    const host::Rect left{{0, 0}, {10, 10}};
    const host::Rect right{{20, 0}, {10, 10}};
    const host::Rect touching{{10, 0}, {10, 10}};  // shares an edge with left and right
    const host::Rect middle{{5, 0}, {20, 10}};     // under parts of both
    struct Case {
        const char* what;
        host::Rect between;
        host::Rect betweenClip;
        size_t batches;
    };
    const Case cases[] = {
        {"apart", {{100, 100}, {10, 10}}, kClip, 2},
        {"touching", touching, kClip, 2},
        {"under it", middle, kClip, 3},
        {"under it but clipped away", middle, {{12, 0}, {6, 10}}, 2},
    };
    for (const Case& c : cases) {
        UiMesh mesh;
        mesh.AddQuad(1, kClip, left, {0, 0}, {1, 1}, host::Vec4(1, 0, 0, 1));
        mesh.AddQuad(2, c.betweenClip, c.between, {0, 0}, {1, 1}, host::Vec4(0, 1, 0, 1));
        mesh.AddQuad(1, kClip, right, {0, 0}, {1, 1}, host::Vec4(0, 0, 1, 1));
        ASSERT_EQ(mesh.batches().size(), c.batches) << c.what;
        if (c.batches == 2) {
            // Both texture-1 items in the first draw, in the order they came.
            EXPECT_EQ(mesh.batches()[0].count, 12u) << c.what;
            EXPECT_EQ(mesh.vertices()[6].color, host::Vec4(0, 0, 1, 1)) << c.what;
            EXPECT_EQ(mesh.batches()[1].first, 12u) << c.what;
            EXPECT_EQ(mesh.vertices()[12].color, host::Vec4(0, 1, 0, 1)) << c.what;
        }
    }
    // Another clip or kind is another run, whatever lies between.
    UiMesh mesh;
    mesh.AddQuad(1, kClip, left, {0, 0}, {1, 1}, kWhite);
    mesh.AddQuad(1, {{0, 0}, {500, 500}}, right, {0, 0}, {1, 1}, kWhite);
    mesh.AddQuad(1, kClip, right, {0, 0}, {1, 1}, kWhite, UiMesh::Kind::Text);
    EXPECT_EQ(mesh.batches().size(), 3u);
}

// Whatever is added, the runs tile the vertices in order, and of any two items that share
// pixels the later one is drawn later.
TEST(UiMeshTest, RunsKeepTheOrderOfItemsThatOverlap) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(0.0f, 90.0f), size(1.0f, 30.0f);
    std::uniform_int_distribution<int> texture(1, 3);
    for (int round = 0; round < 50; ++round) {
        UiMesh mesh;
        std::vector<host::Rect> rects;
        for (int i = 0; i < 30; ++i) {
            const host::Rect r{{at(random), at(random)}, {size(random), size(random)}};
            rects.push_back(r);
            // The item's number rides in its colour.
            mesh.AddQuad(static_cast<std::uint32_t>(texture(random)), kClip, r, {0, 0}, {1, 1},
                         host::Vec4(static_cast<float>(i)));
        }
        size_t next = 0;
        for (const UiMesh::Batch& b : mesh.batches()) {
            EXPECT_EQ(b.first, next);
            next += b.count;
        }
        ASSERT_EQ(next, mesh.vertices().size());
        ASSERT_EQ(next, 6u * rects.size());
        EXPECT_LT(mesh.batches().size(), rects.size()) << "round " << round;
        std::vector<int> drawn;
        for (size_t v = 0; v < mesh.vertices().size(); v += 6)
            drawn.push_back(static_cast<int>(mesh.vertices()[v].color.r));
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const host::Rect both = rects[static_cast<size_t>(drawn[i])].Intersect(
                    rects[static_cast<size_t>(drawn[j])]);
                if (both.size.x > 0.0f && both.size.y > 0.0f) {
                    EXPECT_LT(drawn[i], drawn[j]) << "round " << round;
                }
            }
    }
}

}  // namespace
