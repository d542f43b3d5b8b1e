/*
 * Paints the icon as a stack of flat shapes, each a distance function in a 256-unit design scaled
 * to the requested size. Later shapes cover earlier ones, so the order runs from background
 * through disc and blades to handles and pivot.
 */
#include "content/pictures/AppIcon.h"

#include <vector>

#include "content/pictures/PixelPainter.h"
#include "host/Texture.h"

namespace {

using host::Vec2;
using host::Vec4;
using P = PixelPainter;

const Vec4 kBlue{0.188f, 0.337f, 0.576f, 1.0f};
const Vec4 kBlueDark{0.122f, 0.231f, 0.412f, 1.0f};
const Vec4 kWhite{1.0f};
const Vec4 kSteel{0.72f, 0.75f, 0.80f, 1.0f};
const Vec4 kRed{0.812f, 0.259f, 0.220f, 1.0f};
const Vec4 kDark{0.25f, 0.16f, 0.10f, 1.0f};

}  // namespace

std::shared_ptr<host::Texture> PaintAppIcon(int size) {
    P p(size, size);
    const float s = static_cast<float>(size) / 256.0f;
    // Shapes are given in the 256-unit design; distances come back in the picture's pixels.
    auto fill = [&](auto shape, const Vec4& colour) {
        // At size 512, s is 2: pixel (256, 264) is looked up at design point (128, 132), and a
        // distance of -112 units returns as -224 pixels. Without the second scaling, edge softness
        // would vary with size.
        p.Fill([&](Vec2 q) { return shape(q / s) * s; }, colour);
    };
    // Full bleed: a home screen cuts its own corners.
    fill([](Vec2 q) { return P::Box(q, {128, 128}, {128, 128}, 0.0f); }, kBlueDark);
    fill([](Vec2 q) { return P::Circle(q, {128, 132}, 112.0f); }, kBlue);
    fill([](Vec2 q) { return P::Circle(q, {128, 128}, 92.0f); }, kWhite);
    const std::vector<Vec2> blade1 = {{104, 104}, {116, 110}, {168, 206}, {158, 212}};
    const std::vector<Vec2> blade2 = {{140, 110}, {152, 104}, {98, 212}, {88, 206}};
    // Subtracting 2 moves the outline outward by 2 units, which thickens the blade and rounds its
    // corners.
    fill([&](Vec2 q) { return P::Polygon(q, blade1) - 2.0f; }, kSteel);
    fill([&](Vec2 q) { return P::Polygon(q, blade2) - 2.0f; }, kSteel);
    fill([](Vec2 q) { return P::Ring(q, {94, 80}, 24.0f, 8.0f); }, kRed);
    fill([](Vec2 q) { return P::Ring(q, {162, 80}, 24.0f, 8.0f); }, kRed);
    fill([](Vec2 q) { return P::Circle(q, {128, 158}, 7.0f); }, kDark);
    return p.ToTexture("AppIcon");
}
