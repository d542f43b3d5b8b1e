// The painter's tiled fill skips and covers whole tiles by the distance at their centre; for a
// true distance it must paint exactly what the pixel-by-pixel fill paints, soft edges and
// shades included, at sizes that leave partial tiles at the edges.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/pictures/PixelPainter.h"
#include "host/Texture.h"

namespace {

using host::Vec2;
using host::Vec4;
using P = PixelPainter;

struct Shape {
    const char* name;
    int width, height;
    std::function<float(Vec2)> distance;
};

TEST(PixelPainter, TheTiledFillPaintsExactlyWhatThePixelFillPaints) {
    const Shape shapes[] = {
        {"rounded panel", 301, 117,
         [](Vec2 q) {
             return P::Box(q, {150.5f, 58.5f}, {150, 58}, 24);
         }},
        {"small box", 20, 13,
         [](Vec2 q) {
             return P::Box(q, {10, 6.5f}, {4, 3}, 1);
         }},
        {"disc", 97, 97,
         [](Vec2 q) {
             return P::Circle(q, {48.5f, 48.5f}, 40.3f);
         }},
        {"ring", 64, 40,
         [](Vec2 q) {
             return P::Ring(q, {30, 20}, 15, 2.5f);
         }},
        {"segment", 90, 33,
         [](Vec2 q) {
             return P::Segment(q, {5, 5}, {80, 27}, 3.2f);
         }},
        {"star", 70, 70,
         [](Vec2 q) {
             return P::Polygon(q, P::Star({35, 35}, 30, 12));
         }},
        {"off the picture", 40, 40,
         [](Vec2 q) {
             return P::Circle(q, {200, 200}, 10);
         }},
    };
    const auto shade = [](Vec2 q) { return Vec4(q.x / 300.0f, 0.5f, q.y / 120.0f, 0.8f); };
    for (const Shape& s : shapes) {
        P pixelwise(s.width, s.height), tiled(s.width, s.height);
        // Over a half-transparent ground, so the blend of the soft edge shows too.
        for (P* p : {&pixelwise, &tiled})
            p->Fill([](Vec2) { return -1.0f; }, Vec4(0.2f, 0.4f, 0.6f, 0.5f));
        pixelwise.Fill(s.distance, shade);
        tiled.FillTrueDistance(s.distance, shade);
        pixelwise.Fill(s.distance, Vec4(1, 1, 1, 1));
        tiled.FillTrueDistance(s.distance, Vec4(1, 1, 1, 1));
        EXPECT_EQ(pixelwise.ToTexture("a")->pixels(), tiled.ToTexture("b")->pixels()) << s.name;
    }
}

}  // namespace

namespace {

// A picture of several layers, shapes whose distance is only near a true one among them (a
// stretched circle, whose distance changes faster than a pixel a pixel), painted in bands of any height, is the picture painted whole: a band
// tests the same tiles as the whole picture does.
TEST(PixelPainter, APicturePaintedInBandsIsThePicturePaintedWhole) {
    constexpr int kWidth = 61, kHeight = 45;
    const auto paint = [](P& p) {
        p.Fill([](Vec2) { return -1.0f; }, Vec4(0.2f, 0.4f, 0.6f, 0.5f));
        p.FillTrueDistance([](Vec2 q) { return P::Box(q, {30, 22}, {25, 17}, 6); },
                           [](Vec2 q) { return Vec4(q.x / 61.0f, 0.3f, q.y / 45.0f, 0.9f); });
        p.FillTrueDistance(
            [](Vec2 q) { return glm::length((q - Vec2(28, 20)) * Vec2(1.0f, 1.6f)) - 11; },
            Vec4(1, 1, 1, 1));
        p.Fill([](Vec2 q) { return P::Segment(q, {3, 40}, {58, 4}, 1.5f); }, Vec4(0, 0, 0, 0.7f));
    };
    P whole(kWidth, kHeight);
    paint(whole);
    std::vector<std::uint8_t> expected;
    whole.WriteBytes(expected);
    for (const int bandRows : {1, 5, 8, 13, kHeight}) {
        std::vector<std::uint8_t> banded(expected.size(), 0);
        for (int first = 0; first < kHeight; first += bandRows) {
            P band(kWidth, kHeight, first, std::min(kHeight, first + bandRows));
            paint(band);
            band.WriteBytes(banded);
        }
        EXPECT_EQ(banded, expected) << "bands of " << bandRows << " rows";
    }
}

}  // namespace
