/*
 * Sorts points on the head's skin into face regions and checks the answers, with the points found
 * by casting rays at the head shape. Known landmarks must fall in the expected region, a point and
 * its mirror image across x = 0 must agree, and a region's name must lead back to the same region.
 * The first two tests get their points from SkinFrom, so they depend on the head's shape as well
 * as on the region borders.
 */
#include <gtest/gtest.h>

#include "content/look/FaceRegions.h"
#include "content/look/HeadShape.h"

namespace {

using content::FaceRegion;
using content::FaceRegions;
using content::HeadShape;
using host::Vec3;

// The skin point hit by a ray from `from` toward the head's centre line.
Vec3 SkinFrom(const Vec3& from, const Vec3& toward) {
    auto hit = HeadShape::Cast(from, toward - from, 1.0f);
    // ASSERT cannot be used in a function that returns a value, so a miss is recorded and the test
    // goes on with the origin.
    EXPECT_TRUE(hit.has_value());
    return hit.value_or(Vec3(0.0f));
}

struct Landmark {
    const char* what;
    Vec3 from;
    Vec3 toward;
    FaceRegion expected;
};

TEST(FaceRegions, LandmarksFallInTheirRegions) {
    const float mouth = HeadShape::kMouthY;
    // Heights near the mouth are offsets from kMouthY because small steps change the region there:
    // 0.011 above it is upper lip, the mouth line itself is None.
    const Landmark landmarks[] = {
        {"under the nose",
         {0.0f, mouth + 0.011f, 0.3f},
         {0.0f, mouth + 0.011f, 0.0f},
         FaceRegion::UpperLip},
        {"point of the chin", {0.0f, -0.078f, 0.3f}, {0.0f, -0.078f, 0.0f}, FaceRegion::Chin},
        {"beside the mouth",
         {0.029f, mouth - 0.006f, 0.3f},
         {0.029f, mouth - 0.006f, 0.0f},
         FaceRegion::MouthCorners},
        {"middle of the cheek", {0.3f, -0.035f, 0.25f}, {0.0f, -0.035f, 0.0f}, FaceRegion::Cheeks},
        {"in front of the ear", {0.3f, 0.01f, 0.12f}, {0.0f, 0.01f, 0.0f}, FaceRegion::Sideburns},
        {"edge of the jaw", {0.2f, -0.2f, 0.08f}, {0.0f, -0.05f, 0.0f}, FaceRegion::JawLine},
        {"throat", {0.0f, -0.125f, 0.3f}, {0.0f, -0.125f, 0.0f}, FaceRegion::Neck},
        {"lips", {0.0f, mouth, 0.3f}, {0.0f, mouth, 0.0f}, FaceRegion::None},
        {"forehead", {0.0f, 0.055f, 0.3f}, {0.0f, 0.055f, 0.0f}, FaceRegion::None},
        {"nose tip", {0.0f, -0.017f, 0.3f}, {0.0f, -0.017f, 0.0f}, FaceRegion::None},
        {"above the forehead", {0.0f, 0.08f, 0.3f}, {0.0f, 0.08f, 0.0f}, FaceRegion::Fringe},
        {"crown", {0.0f, 0.4f, 0.0f}, {0.0f, 0.0f, 0.0f}, FaceRegion::Top},
        {"above the ear", {0.3f, 0.06f, -0.01f}, {0.0f, 0.06f, -0.01f}, FaceRegion::Sides},
        {"back of the head", {0.0f, 0.02f, -0.3f}, {0.0f, 0.02f, 0.0f}, FaceRegion::Back},
        {"nape of the neck", {0.0f, -0.09f, -0.3f}, {0.0f, -0.09f, 0.0f}, FaceRegion::None},
    };
    for (const Landmark& l : landmarks) {
        const Vec3 p = SkinFrom(l.from, l.toward);
        EXPECT_EQ(FaceRegions::Name(FaceRegions::Classify(p)), FaceRegions::Name(l.expected))
            << l.what << " at " << p.x << ", " << p.y << ", " << p.z;
    }
}

TEST(FaceRegions, LeftAndRightAreMirrorImages) {
    for (float y = -0.12f; y <= 0.1f; y += 0.01f)
        for (float around = -1.4f; around <= 1.4f; around += 0.2f) {
            // The angle is in radians from straight ahead: 0 gives (0, 0, 1), and 1.4 is about 80
            // degrees to one side.
            const Vec3 dir(std::sin(around), 0.0f, std::cos(around));
            const Vec3 p = SkinFrom(Vec3(0, y, 0) + dir * 0.3f, Vec3(0, y, 0));
            EXPECT_EQ(FaceRegions::Classify(p), FaceRegions::Classify(Vec3(-p.x, p.y, p.z)))
                << p.x << ", " << p.y << ", " << p.z;
        }
}

TEST(FaceRegions, NamesReadBack) {
    // The bound is inclusive, so kCount + 1 values are tested.
    for (int r = 0; r <= FaceRegions::kCount; ++r) {
        const auto region = static_cast<FaceRegion>(r);
        EXPECT_EQ(FaceRegions::FromName(FaceRegions::Name(region)), region);
        EXPECT_FALSE(FaceRegions::IsBeard(region) && FaceRegions::IsScalp(region));
    }
    EXPECT_FALSE(FaceRegions::FromName("eyebrows").has_value());
    EXPECT_FALSE(FaceRegions::FromName("").has_value());
}

}  // namespace
