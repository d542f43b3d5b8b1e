/*
 * Draws the customer's portrait for each kind of task in a 256 x 256 space with y pointing up. A
 * bare face is painted first, then the beard, foam or hair the task calls for goes over it. Shapes
 * are distance functions, negative inside, so taking the max of two keeps only their overlap; that
 * is how the beard and hair are cut off at a height.
 */
#include "content/pictures/FacePictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/pictures/PixelPainter.h"
#include "content/pictures/UiSprites.h"

namespace {

using host::Vec2;
using host::Vec4;
using P = PixelPainter;

const Vec4 kSkin{0.96f, 0.78f, 0.62f, 1.0f};
const Vec4 kSkinShade{0.87f, 0.66f, 0.51f, 1.0f};
const Vec4 kBeard{0.36f, 0.22f, 0.12f, 1.0f};
const Vec4 kInk{0.20f, 0.13f, 0.09f, 1.0f};
const Vec4 kLip{0.62f, 0.24f, 0.20f, 1.0f};
const Vec4 kFoam{0.97f, 0.98f, 1.0f, 1.0f};
const Vec4 kFoamShade{0.80f, 0.88f, 0.96f, 1.0f};

// The head is a little taller than wide.
float Head(Vec2 q) {
    // Dividing y by 1.12 turns the ellipse into a circle of radius 88, so the head reaches 88
    // units sideways and about 98.6 up and down. The squash makes distances up to 11% short
    // vertically but exact sideways; 0.95 is a compromise between the two.
    const Vec2 d = (q - Vec2(128.0f, 124.0f)) / Vec2(1.0f, 1.12f);
    return (glm::length(d) - 88.0f) * 0.95f;
}

// Ears go first because the head, whose left edge is at x = 40, must hide the inner half of the
// ear centred there.
void Face(P& p) {
    p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {40, 124}, 20.0f); }, kSkinShade);
    p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {216, 124}, 20.0f); }, kSkinShade);
    p.FillTrueDistance(Head, kSkin);
    for (const float x : {96.0f, 160.0f}) {
        p.FillTrueDistance([x](Vec2 q) { return P::Circle(q, {x, 138}, 14.0f); }, Vec4(1.0f));
        p.FillTrueDistance([x](Vec2 q) { return P::Circle(q, {x + 2.0f, 136}, 7.5f); }, kInk);
        p.FillTrueDistance(
            [x](Vec2 q) {
                return P::Segment(q, {x - 16.0f, 164}, {x + 14.0f, 168}, 4.5f);
            },
            kInk);
    }
    p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {128, 116}, 10.0f); }, kSkinShade);
}

// The beard extends 6 units beyond the head's outline and stops at y = 118. The moustache circles
// top out at 121, just above that cut, and the lip comes last so hair does not cover it.
void Beard(P& p, const Vec4& colour) {
    // The lower face below the cheekbones, with a moustache over the mouth.
    p.FillTrueDistance([](Vec2 q) { return std::max(Head(q) - 6.0f, q.y - 118.0f); }, colour);
    p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {108, 104}, 17.0f); }, colour);
    p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {148, 104}, 17.0f); }, colour);
    p.FillTrueDistance([](Vec2 q) { return P::Box(q, {128, 86}, {20, 7}, 7.0f); }, kLip);
}

void Foam(P& p) {
    const Vec2 bubbles[] = {{74, 92},  {100, 70},  {130, 58}, {160, 70}, {184, 94},
                            {90, 114}, {168, 116}, {124, 40}, {150, 46}, {104, 48}};
    for (const Vec2 b : bubbles) {
        p.FillTrueDistance([b](Vec2 q) { return P::Circle(q, b, 19.0f); }, kFoamShade);
        // The white disc is smaller and shifted up and left, yet still fits inside the shaded one
        // (15 + 3.6 is under 19), leaving a shadow at the lower right.
        p.FillTrueDistance([b](Vec2 q) { return P::Circle(q, b + Vec2(-2, 3), 15.0f); }, kFoam);
    }
    // The lip is painted again because bubbles such as the one at (100, 70) overlap its end.
    p.FillTrueDistance([](Vec2 q) { return P::Box(q, {128, 86}, {20, 7}, 7.0f); }, kLip);
}

void Hair(P& p) {
    // Tufts round the crown, clipped to the top of the head: an untidy mop.
    for (int i = 0; i <= 8; ++i) {
        // Angles run from 0.08 to 0.92 of a half turn, about 14 to 166 degrees, with the middle
        // tuft centred at (128, 214).
        const float angle = host::kPi * (0.08f + 0.84f * static_cast<float>(i) / 8.0f);
        const Vec2 c = Vec2(128.0f, 128.0f) + 86.0f * Vec2(std::cos(angle), std::sin(angle));
        p.FillTrueDistance([c](Vec2 q) { return std::max(P::Circle(q, c, 30.0f), 150.0f - q.y); },
                           kBeard);
    }
    p.FillTrueDistance(
        [](Vec2 q) {
            // Fills the crown inside the tufts, stopping at y = 176 to leave the brows, which
            // reach about 172, uncovered.
            return std::max(P::Circle(q, {128, 150}, 84.0f), 176.0f - q.y);
        },
        kBeard);
    // A plain smile below.
    p.FillTrueDistance(
        [](Vec2 q) {
            // Keeping only the part of the ring below y = 96 leaves the lower arc.
            return std::max(P::Ring(q, {128, 104}, 26.0f, 4.5f), q.y - 96.0f);
        },
        kInk);
}

}  // namespace

std::shared_ptr<host::Sprite> FacePictures::Customer(TaskType type) {
    const std::string path = "UI/Face/" + TaskTypeName(type);
    // The type is captured by value, so the painter does not rely on this call's parameter. A type
    // with no case keeps the bare face.
    return sprites_.Cached(path, 256, 256, [type](P& p) {
        Face(p);
        switch (type) {
            case TaskType::BeardCut:
                Beard(p, kBeard);
                break;
            case TaskType::BeardWash:
                Beard(p, Vec4(0.50f, 0.34f, 0.20f, 1.0f));
                Foam(p);
                break;
            case TaskType::HairCut:
                Hair(p);
                break;
        }
    });
}
