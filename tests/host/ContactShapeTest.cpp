/*
 * Checks the geometry of spheres, capsules and boxes: whether two overlap, how large their bounds
 * are, and where a ray first enters one. The small builders keep the tables of cases readable, and
 * each table is run by a single loop that names the failing case. Many cases sit just inside or
 * just outside the limit, so an approximate test would fail them. Overlap cases also check the
 * bounds, since shapes that touch must have bounds that do too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/ContactShape.h"

using namespace host;

namespace {

// The w part comes first, so this is no rotation.
const Quat kIdentity(1, 0, 0, 0);
const Quat kYaw45 = QuatFromEuler(Vec3(0, 45, 0));

ContactShape Ball(Vec3 c, float r) {
    return ContactShape::Sphere(c, r);
}
// The points a and b are the centres of the round ends, so the shape reaches r beyond each: from y
// = -2 to 2 with radius 1 it spans -3 to 3.
ContactShape Pill(Vec3 a, Vec3 b, float r) {
    return ContactShape::Capsule(a, b, r);
}
// Sizes are half extents, so {1, 1, 1} is a cube 2 wide.
ContactShape Cube(Vec3 c, Vec3 half, Quat q = kIdentity) {
    return ContactShape::Box(c, q, half);
}

struct OverlapCase {
    std::string name;
    ContactShape a;
    ContactShape b;
    bool overlaps;
};

}  // namespace

TEST(ContactShapeTest, OverlapIsExactForEveryPairOfKinds) {
    // Each pair is decided by the gap between centres, segments or faces against the radii.
    // Touching counts: spheres of radius 1 at distance 2 overlap. Off the box corner, 1.6 leaves
    // 0.6 per axis, or 1.039 in all, which a radius of 1 can't bridge, while 1.5 leaves 0.866. The
    // boxes meeting edge to edge reach 1.414 each, 2.828 together, so 3.0 is apart and 2.7 is not.
    const std::vector<OverlapCase> cases = {
        {"spheres apart", Ball({0, 0, 0}, 1), Ball({2.01f, 0, 0}, 1), false},
        {"spheres touching", Ball({0, 0, 0}, 1), Ball({2, 0, 0}, 1), true},
        {"sphere inside sphere", Ball({0, 0, 0}, 3), Ball({0.5f, 0, 0}, 0.1f), true},
        {"sphere beside capsule middle", Ball({1.4f, 0, 0}, 0.5f), Pill({0, -2, 0}, {0, 2, 0}, 1),
         true},
        {"sphere past capsule end", Ball({0, 3.6f, 0}, 0.5f), Pill({0, -2, 0}, {0, 2, 0}, 1),
         false},
        {"sphere at capsule cap", Ball({0, 3.4f, 0}, 0.5f), Pill({0, -2, 0}, {0, 2, 0}, 1), true},
        {"capsules crossing", Pill({-2, 0, 0}, {2, 0, 0}, 0.1f),
         Pill({0, -2, 0.15f}, {0, 2, 0.15f}, 0.1f), true},
        {"capsules skew apart", Pill({-2, 0, 0}, {2, 0, 0}, 0.1f),
         Pill({0, -2, 0.25f}, {0, 2, 0.25f}, 0.1f), false},
        {"capsules parallel", Pill({0, 0, 0}, {0, 1, 0}, 0.5f),
         Pill({0.9f, 0.5f, 0}, {0.9f, 3, 0}, 0.5f), true},
        {"sphere near box face", Ball({1.9f, 0, 0}, 1), Cube({0, 0, 0}, {1, 1, 1}), true},
        {"sphere off box corner", Ball({1.6f, 1.6f, 1.6f}, 1), Cube({0, 0, 0}, {1, 1, 1}), false},
        {"sphere near box corner", Ball({1.5f, 1.5f, 1.5f}, 1), Cube({0, 0, 0}, {1, 1, 1}), true},
        // Turned 45 degrees, the box's corner reaches out to sqrt(2) along x.
        {"sphere at turned box corner", Ball({2.3f, 0, 0}, 0.95f),
         Cube({0, 0, 0}, {1, 1, 1}, kYaw45), true},
        {"sphere clear of turned box", Ball({2.4f, 0, 0}, 0.95f),
         Cube({0, 0, 0}, {1, 1, 1}, kYaw45), false},
        {"capsule through box", Pill({-5, 0, 0}, {5, 0, 0}, 0.1f), Cube({0, 0, 0}, {1, 1, 1}),
         true},
        {"capsule along box edge", Pill({1.05f, 1.05f, -3}, {1.05f, 1.05f, 3}, 0.1f),
         Cube({0, 0, 0}, {1, 1, 1}), true},
        {"capsule clear of box edge", Pill({1.1f, 1.1f, -3}, {1.1f, 1.1f, 3}, 0.1f),
         Cube({0, 0, 0}, {1, 1, 1}), false},
        {"capsule end near box face", Pill({0, 1.5f, 0}, {0, 4, 0}, 0.6f),
         Cube({0, 0, 0}, {1, 1, 1}), true},
        {"boxes apart", Cube({0, 0, 0}, {1, 1, 1}), Cube({2.1f, 0, 0}, {1, 1, 1}), false},
        {"boxes overlapping", Cube({0, 0, 0}, {1, 1, 1}), Cube({1.9f, 0.5f, 0}, {1, 1, 1}), true},
        // Turned 45 degrees about crossing axes, the boxes present an edge each to the other;
        // only the axis across both edges separates them.
        {"boxes apart edge to edge", Cube({0, 0, 0}, {1, 1, 1}, kYaw45),
         Cube({0, 0, 3.0f}, {1, 1, 1}, QuatFromEuler({45, 0, 0})), false},
        {"boxes crossing edge to edge", Cube({0, 0, 0}, {1, 1, 1}, kYaw45),
         Cube({0, 0, 2.7f}, {1, 1, 1}, QuatFromEuler({45, 0, 0})), true},
        {"turned box reaches box", Cube({0, 0, 0}, {1, 1, 1}),
         Cube({2.3f, 0, 0}, {1, 1, 1}, kYaw45), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.name;
        // The answer must not depend on which shape is asked, so both orders of every pair of
        // kinds are tried.
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.name << " (swapped)";
        // Whatever overlaps must also have overlapping bounds, or the broad phase drops it.
        if (c.overlaps) {
            EXPECT_TRUE(c.a.bounds().Overlaps(c.b.bounds())) << c.name;
        }
    }
}

TEST(ContactShapeTest, BoundsEncloseTurnedBoxesAndCapsules) {
    // Turned 45 degrees about y, the box reaches 1.414 along x and z but still 1 along y, so its
    // smallest x is 1 - 1.414 = -0.414.
    const auto box = Cube({1, 0, 0}, {1, 1, 1}, kYaw45).bounds();
    const float reach = std::sqrt(2.0f);
    EXPECT_NEAR(box.min.x, 1 - reach, 1e-5f);
    EXPECT_NEAR(box.max.z, reach, 1e-5f);
    EXPECT_NEAR(box.max.y, 1, 1e-5f);
    // The bounds hold both end points widened by the radius on each axis: x starts at 0 - 0.5 and
    // y ends at 1 + 0.5.
    const auto pill = Pill({0, -1, 0}, {2, 1, 0}, 0.5f).bounds();
    EXPECT_NEAR(pill.min.x, -0.5f, 1e-6f);
    EXPECT_NEAR(pill.max.y, 1.5f, 1e-6f);
    EXPECT_NEAR(pill.max.z, 0.5f, 1e-6f);
}

namespace {

// The distance and normal are compared for hits alone, so rows that miss leave them at 0 and
// empty.
struct RayCase {
    std::string name;
    ContactShape shape;
    Vec3 origin;
    Vec3 direction;
    float maxDistance;
    bool hits;
    float distance;
    Vec3 normal;
};

}  // namespace

TEST(ContactShapeTest, RaysFindTheFirstEntryPoint) {
    const float inf = std::numeric_limits<float>::infinity();
    const Vec3 fwd(0, 0, 1);
    // A hit is an entry from outside: rays that start inside a shape, or have it behind them,
    // miss. The turned box has its near edge at 5 - 1.414 = 3.586 and its face recedes one for
    // one, so 0.1 to the side the hit is at 3.686. At y = 2.3 the ray passes 0.3 above the cap's
    // centre and enters 0.4 before it, at 4.6, with normal (0, 0.3 / 0.5, -0.4 / 0.5).
    const std::vector<RayCase> cases = {
        {"sphere head on", Ball({0, 0, 5}, 1), {0, 0, 0}, fwd, inf, true, 4, {0, 0, -1}},
        {"sphere beyond reach", Ball({0, 0, 5}, 1), {0, 0, 0}, fwd, 3.9f, false, 0, {}},
        {"sphere missed", Ball({0, 1.01f, 5}, 1), {0, 0, 0}, fwd, inf, false, 0, {}},
        {"sphere behind", Ball({0, 0, -5}, 1), {0, 0, 0}, fwd, inf, false, 0, {}},
        {"inside sphere", Ball({0, 0, 0.5f}, 1), {0, 0, 0}, fwd, inf, false, 0, {}},
        {"box face",
         Cube({0, 0, 5}, {1, 2, 0.5f}),
         {0.5f, 1.5f, 0},
         fwd,
         inf,
         true,
         4.5f,
         {0, 0, -1}},
        {"box from the side",
         Cube({0, 0, 0}, {1, 1, 1}),
         {-5, 0.5f, 0},
         {1, 0, 0},
         inf,
         true,
         4,
         {-1, 0, 0}},
        // Just right of the turned box's near edge: the face turned toward +x.
        {"turned box face",
         Cube({0, 0, 5}, {1, 1, 1}, kYaw45),
         {0.1f, 0, 0},
         fwd,
         inf,
         true,
         5.1f - std::sqrt(2.0f),
         {std::sqrt(0.5f), 0, -std::sqrt(0.5f)}},
        {"box missed", Cube({0, 0, 5}, {1, 1, 1}), {1.2f, 0, 0}, fwd, inf, false, 0, {}},
        {"inside box", Cube({0, 0, 0}, {1, 1, 1}), {0, 0, 0}, fwd, inf, false, 0, {}},
        {"capsule side",
         Pill({0, -2, 5}, {0, 2, 5}, 0.5f),
         {0, 1, 0},
         fwd,
         inf,
         true,
         4.5f,
         {0, 0, -1}},
        {"capsule cap",
         Pill({0, 0, 5}, {0, 0, 8}, 0.5f),
         {0, 0, 0},
         fwd,
         inf,
         true,
         4.5f,
         {0, 0, -1}},
        {"capsule far cap only",
         Pill({0, -2, 5}, {0, 2, 5}, 0.5f),
         {0, 2.3f, 0},
         fwd,
         inf,
         true,
         5 - std::sqrt(0.25f - 0.09f),
         {0, 0.6f, -0.8f}},
        {"capsule missed past the cap",
         Pill({0, -2, 5}, {0, 2, 5}, 0.5f),
         {0, 2.6f, 0},
         fwd,
         inf,
         false,
         0,
         {}},
        {"inside capsule", Pill({0, -2, 0}, {0, 2, 0}, 0.5f), {0, 1, 0}, fwd, inf, false, 0, {}},
    };
    for (const auto& c : cases) {
        float d = -1;
        Vec3 n(0.0f);
        // Stops the whole test on a wrong answer, because the distance and normal below mean
        // nothing unless the ray hit as expected.
        ASSERT_EQ(c.shape.Raycast(c.origin, c.direction, c.maxDistance, d, n), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_NEAR(d, c.distance, 1e-4f) << c.name;
        // The length of the difference catches a normal that has the right direction but not unit
        // length.
        EXPECT_NEAR(glm::distance(n, c.normal), 0.0f, 1e-4f) << c.name;
    }
}
