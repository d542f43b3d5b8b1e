/*
 * Checks the rotation and interpolation helpers against known results. Angles are in degrees, with
 * x as pitch and y as yaw, and the axes are +X right, +Y up and +Z forward. Rotations are judged
 * by what they do to a vector or by comparing quaternions, because the angles alone can differ for
 * one and the same rotation.
 */
#include <gtest/gtest.h>

#include "host/Math.h"

using namespace host;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(Math, EulerRoundTripsInZeroTo360) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {335, 90, 0}, {25, 359, 0}, {0, 180, 0},
                          {300, 45, 200}};
    for (const Vec3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        const Vec3 back = EulerFromQuat(QuatFromEuler(e));
        // Compare rotations, since several angle triples describe one rotation.
        const Quat a = QuatFromEuler(e), b = QuatFromEuler(back);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped; a size near 1 means equal.
        EXPECT_GT(std::abs(glm::dot(a, b)), 0.9999f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // Negative angles come back wrapped: -25 + 360 = 335.
    ExpectNear(EulerFromQuat(QuatFromEuler({-25, 0, 0})), {335, 0, 0});
    ExpectNear(EulerFromQuat(QuatFromEuler({0, -10, 0})), {0, 350, 0});
}

TEST(Math, YawTurnsForwardTowardRight) {
    // +Z forward, +X right: a yaw of 90 degrees turns forward onto +X.
    ExpectNear(QuatFromEuler({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    // Pitch of 90 degrees turns forward down.
    ExpectNear(QuatFromEuler({90, 0, 0}) * Vec3(0, 0, 1), {0, -1, 0});
}

TEST(Math, LookRotationPointsForwardAxis) {
    const Vec3 dir = glm::normalize(Vec3(1, 2, -3));
    ExpectNear(LookRotation(dir) * Vec3(0, 0, 1), dir);
    // Looking along +Z must leave the right axis alone, which shows that no roll creeps in.
    ExpectNear(LookRotation(Vec3(0, 0, 1)) * Vec3(1, 0, 0), {1, 0, 0});
}

TEST(Math, MoveTowardsNeverOvershoots) {
    ExpectNear(MoveTowards(Vec3(0), Vec3(10, 0, 0), 3), {3, 0, 0});
    // A step of 3 is longer than the distance of 1, so it ends on the target.
    ExpectNear(MoveTowards(Vec3(0), Vec3(1, 0, 0), 3), {1, 0, 0});
    // The factor is clamped to 1, so 2.0 gives the end value 3 and not 6.
    EXPECT_FLOAT_EQ(Lerp(0, 3, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Lerp(0, 3, 0.5f), 1.5f);
}
