/*
 * Paints interface icons from simple shapes, mostly on a 256 by 256 canvas with y running upward.
 * Each UiIcons method hands sprites_.Cached a name, a size and a painting function; icons with
 * several looks put the look in the name, so that the looks stay apart. A shape is a function
 * giving the distance from pixel q to its edge, negative inside: subtracting a number grows the
 * shape, and std::max of two shapes keeps their overlap. Fills are laid one over another, so their
 * order within a painter decides what shows.
 */
#include "content/pictures/UiIcons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Palette.h"
#include "content/pictures/PixelPainter.h"
#include "content/pictures/UiSprites.h"

namespace {

using host::Vec2;
using host::Vec4;
using P = PixelPainter;

// The shapes below are written in pixels of this canvas, often mirrored as 256 - x, so changing
// this number alone would not rescale them.
constexpr int kSize = 256;
const Vec2 kCentre{128.0f, 128.0f};

// The darker disc spans y 4 to 252 and the lighter one y 18 to 250, so the dark rim shows 14
// pixels deep at the bottom and 2 at the top, like a raised button. The 0.8 leaves alpha alone.
void Badge(P& p, const Vec4& colour) {
    p.FillTrueDistance([](Vec2 q) { return P::Circle(q, kCentre, 124.0f); },
                       colour * Vec4(0.8f, 0.8f, 0.8f, 1.0f));
    p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {128.0f, 134.0f}, 116.0f); }, colour);
}

void Speaker(P& p) {
    const std::vector<Vec2> cone = {{62, 102},  {96, 102}, {136, 66},
                                    {136, 190}, {96, 154}, {62, 154}};
    // Taking 4 off the distance pushes the outline out by 4 pixels and rounds its corners, so the
    // mouth of the cone ends at x 140 rather than 136.
    p.FillTrueDistance([&cone](Vec2 q) { return P::Polygon(q, cone) - 4.0f; }, Palette::kWhite);
}

// An arc of a ring opening to the right of `centre`.
float RightArc(Vec2 q, Vec2 centre, float radius) {
    const Vec2 d = q - centre;
    // The second term is negative where |d.y| < 1.1 * d.x, a wedge of about 48 degrees either side
    // of the rightward direction. At d = (44, 0) it is -48.4 and the ring shows; at d = (0, 44) it
    // is 44 and the ring is cut. It rises by about 1.5 per pixel, so it is no true distance, and
    // callers pass this shape to Fill.
    return std::max(P::Ring(q, centre, radius, 8.0f), std::abs(d.y) - d.x * 1.1f);
}

// The second head and stem are the first pair moved by (68, 18), so move them together. Both stems
// end inside the beam: it covers roughly y 160 to 188 at x 120, where the first stops at 180, and
// y 176 to 204 at x 188, where the second stops at 198.
void Note(P& p) {
    const std::vector<Vec2> beam = {{112, 186}, {196, 206}, {196, 178}, {112, 158}};
    p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {100, 82}, 26.0f); }, Palette::kWhite);
    p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {168, 100}, 26.0f); }, Palette::kWhite);
    p.FillTrueDistance(
        [](Vec2 q) {
            return P::Segment(q, {120, 84}, {120, 180}, 8.0f);
        },
        Palette::kWhite);
    p.FillTrueDistance(
        [](Vec2 q) {
            return P::Segment(q, {188, 102}, {188, 198}, 8.0f);
        },
        Palette::kWhite);
    p.FillTrueDistance([&beam](Vec2 q) { return P::Polygon(q, beam); }, Palette::kWhite);
}

// The wider stroke in `under` goes first and clears a gap along the line, so the white stroke
// stays apart from white shapes it crosses. Swapping the two would bury the white one. `under` has
// to match the background for the gap to look like a gap.
void Slash(P& p, const Vec4& under) {
    p.FillTrueDistance([](Vec2 q) { return P::Segment(q, {62, 62}, {194, 194}, 17.0f); }, under);
    p.FillTrueDistance(
        [](Vec2 q) {
            return P::Segment(q, {62, 62}, {194, 194}, 9.0f);
        },
        Palette::kWhite);
}

// The second blade is the first mirrored by x to 256 - x; change both alike. The handle rings come
// after the blades because they cover the blade feet: corner (96, 92) is about 30.5 from the ring
// centre (80, 66), close to its radius of 32. The pivot comes last, over the crossing.
void PaintScissors(P& p, const Vec4& handles) {
    const std::vector<Vec2> blade1 = {{96, 92}, {112, 100}, {182, 232}, {170, 238}};
    const std::vector<Vec2> blade2 = {{144, 100}, {160, 92}, {86, 238}, {74, 232}};
    p.FillTrueDistance([&blade1](Vec2 q) { return P::Polygon(q, blade1) - 2.0f; }, Palette::kSteel);
    p.FillTrueDistance([&blade2](Vec2 q) { return P::Polygon(q, blade2) - 2.0f; }, Palette::kSteel);
    p.FillTrueDistance([](Vec2 q) { return P::Ring(q, {80, 66}, 32.0f, 11.0f); }, handles);
    p.FillTrueDistance([](Vec2 q) { return P::Ring(q, {176, 66}, 32.0f, 11.0f); }, handles);
    p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {128, 150}, 9.0f); }, Palette::kInk);
}

}  // namespace

UiIcons::SpritePtr UiIcons::Coin() {
    return sprites_.Cached("UI/Icon/Coin", kSize, kSize, [](P& p) {
        // The corner list is built once per painting, outside the shape function, which would
        // otherwise rebuild it on every call.
        const auto star = P::Star(kCentre, 54.0f, 24.0f);
        p.FillTrueDistance([](Vec2 q) { return P::Circle(q, kCentre, 122.0f); },
                           Palette::kGoldDark);
        p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {128, 132}, 110.0f); }, Palette::kGold);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Ring(q, {128, 132}, 84.0f, 5.0f);
            },
            Vec4(0.86f, 0.58f, 0.14f, 1.0f));
        // Moving the sample point by -4 moves the star up by 4: pixel (128, 132) looks up (128,
        // 128), the star's own centre. That lines it up with the gold disc, which is centred on y
        // 132.
        p.FillTrueDistance([&star](Vec2 q) { return P::Polygon(q + Vec2(0, -4), star) - 3.0f; },
                           Vec4(0.88f, 0.60f, 0.14f, 1.0f));
        // A highlight at 0.35 alpha; it has to follow the gold fills, which would otherwise hide
        // it.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Circle(q, {86, 176}, 20.0f);
            },
            Vec4(1, 1, 1, 0.35f));
    });
}

UiIcons::SpritePtr UiIcons::Padlock() {
    return sprites_.Cached("UI/Icon/Padlock", kSize, kSize, [](P& p) {
        p.FillTrueDistance(
            [](Vec2 q) {
                // 140 - q.y is negative above y 140, so just the upper part of the ring is left as
                // the shackle. The body drawn next reaches up to 88 + 66 = 154 and hides the cut
                // ends.
                return std::max(P::Ring(q, {128, 150}, 54.0f, 15.0f), 140.0f - q.y);
            },
            Palette::kSteel);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 88}, {84, 66}, 20.0f);
            },
            Palette::kGoldDark);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 92}, {80, 60}, 18.0f);
            },
            Palette::kGold);
        p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {128, 104}, 17.0f); }, Palette::kInk);
        // The slot spans y 56 to 100 and the circle above it y 87 to 121, so the two overlap into
        // one keyhole.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 78}, {7, 22}, 4.0f);
            },
            Palette::kInk);
    });
}

UiIcons::SpritePtr UiIcons::Star(bool gold) {
    if (!gold) {
        // A star not earned is an empty slot: a shaded hollow inside a rim, so a row
        // of them reads as "none yet" rather than as grey stars won.
        return sprites_.Cached("UI/Icon/Star", kSize, kSize, [](P& p) {
            const auto big = P::Star({128, 122}, 112.0f, 48.0f);
            p.FillTrueDistance([&big](Vec2 q) { return P::Polygon(q, big) - 6.0f; },
                               Vec4(0.30f, 0.22f, 0.17f, 0.22f));
            // The absolute value turns the filled star into an outline: it is inside where the
            // star's distance lies between -6 and 8. The shaded fill stops at distance 6, under
            // this rim, so its own edge is covered. The gold star is also grown by 8, which gives
            // both looks the same outer size.
            p.FillTrueDistance(
                [&big](Vec2 q) { return std::abs(P::Polygon(q, big) - 1.0f) - 7.0f; },
                Vec4(0.64f, 0.57f, 0.51f, 1.0f));
        });
    }
    return sprites_.Cached("UI/Icon/StarGold", kSize, kSize, [](P& p) {
        const auto big = P::Star({128, 122}, 112.0f, 48.0f);
        const auto small = P::Star({128, 126}, 74.0f, 32.0f);
        p.FillTrueDistance([&big](Vec2 q) { return P::Polygon(q, big) - 8.0f; },
                           Vec4(0.95f, 0.66f, 0.12f, 1.0f));
        p.FillTrueDistance([&small](Vec2 q) { return P::Polygon(q, small) - 6.0f; },
                           Vec4(1.0f, 0.84f, 0.36f, 1.0f));
    });
}

UiIcons::SpritePtr UiIcons::Chevron(bool right) {
    return sprites_.Cached(right ? "UI/Icon/ChevronRight" : "UI/Icon/ChevronLeft", kSize, kSize,
                           [right](P& p) {
                               // The left-hand numbers mirror the right-hand ones: 256 - 172 = 84
                               // and 256 - 100 = 156. Both strokes end at (tip, 128), which joins
                               // them into one point.
                               const float tip = right ? 172.0f : 84.0f;
                               const float tail = right ? 100.0f : 156.0f;
                               p.FillTrueDistance(
                                   [=](Vec2 q) {
                                       return P::Segment(q, {tail, 206}, {tip, 128}, 22.0f);
                                   },
                                   Palette::kWhite);
                               p.FillTrueDistance(
                                   [=](Vec2 q) {
                                       return P::Segment(q, {tip, 128}, {tail, 50}, 22.0f);
                                   },
                                   Palette::kWhite);
                           });
}

UiIcons::SpritePtr UiIcons::Gear() {
    return sprites_.Cached("UI/Icon/Gear", kSize, kSize, [](P& p) {
        p.Fill(
            [](Vec2 q) {
                const Vec2 d = q - kCentre;
                const float angle = std::atan2(d.y, d.x);
                // Eight flat-topped teeth: a clipped cosine switches between the two radii.
                const float tooth = std::clamp(std::cos(angle * 8.0f) * 3.0f, -1.0f, 1.0f);
                const float outer = glm::length(d) - (94.0f + 16.0f * tooth);
                // The second term is positive within 36 pixels of the centre, which cuts the hole.
                // The 0.7 tones down the first term, which changes too steeply on the tooth flanks
                // to be a distance.
                return std::max(outer * 0.7f, -(glm::length(d) - 36.0f));
            },
            Palette::kWhite);
    });
}

UiIcons::SpritePtr UiIcons::Sound(bool on) {
    return sprites_.Cached(on ? "UI/Icon/SoundOn" : "UI/Icon/SoundOff", kSize, kSize, [on](P& p) {
        Badge(p, on ? Palette::kBlue : Palette::kGrey);
        Speaker(p);
        if (on) {
            // Both arcs are centred on the mouth of the cone at x 136, so they reach out to about
            // x 180 and 212, clear of the cone itself.
            p.Fill([](Vec2 q) { return RightArc(q, {136, 128}, 44.0f); }, Palette::kWhite);
            p.Fill([](Vec2 q) { return RightArc(q, {136, 128}, 76.0f); }, Palette::kWhite);
        } else {
            // Two strokes over the same rectangle cross at (186, 128). They start at x 162, beyond
            // the white cone, so no gap in the badge colour is needed as it is in Slash.
            p.FillTrueDistance(
                [](Vec2 q) {
                    return P::Segment(q, {162, 100}, {210, 156}, 10.0f);
                },
                Palette::kWhite);
            p.FillTrueDistance(
                [](Vec2 q) {
                    return P::Segment(q, {162, 156}, {210, 100}, 10.0f);
                },
                Palette::kWhite);
        }
    });
}

UiIcons::SpritePtr UiIcons::Music(bool on) {
    return sprites_.Cached(on ? "UI/Icon/MusicOn" : "UI/Icon/MusicOff", kSize, kSize, [on](P& p) {
        Badge(p, on ? Palette::kRed : Palette::kGrey);
        Note(p);
        // This follows Note, since it must cut through the note. The colour passed is the grey of
        // the badge in the off state; if that badge colour changes, change this one too.
        if (!on) Slash(p, Palette::kGrey);
    });
}

UiIcons::SpritePtr UiIcons::Tick() {
    return sprites_.Cached("UI/Icon/Tick", kSize, kSize, [](P& p) {
        Badge(p, Palette::kGreen);
        // Both strokes share the point (110, 90), so they meet at the corner of the tick without a
        // notch.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {68, 134}, {110, 90}, 17.0f);
            },
            Palette::kWhite);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {110, 90}, {192, 176}, 17.0f);
            },
            Palette::kWhite);
    });
}

// Shares its shape with BeardScissors; the handle colour and the cache name are what tell the two
// apart.
UiIcons::SpritePtr UiIcons::Scissors() {
    return sprites_.Cached("UI/Icon/Scissors", kSize, kSize,
                           [](P& p) { PaintScissors(p, Palette::kRed); });
}

UiIcons::SpritePtr UiIcons::Play() {
    return sprites_.Cached("UI/Icon/Play", kSize, kSize, [](P& p) {
        // The corners average x = (100 + 100 + 192) / 3, about 131, close to the badge centre at
        // 128. Centring the bounding box instead, whose middle is x 146, would make the triangle
        // look pushed to the left.
        const std::vector<Vec2> triangle = {{100, 72}, {100, 184}, {192, 128}};
        Badge(p, Palette::kRed);
        p.FillTrueDistance([&triangle](Vec2 q) { return P::Polygon(q, triangle) - 6.0f; },
                           Palette::kWhite);
    });
}

UiIcons::SpritePtr UiIcons::NoSignal() {
    return sprites_.Cached("UI/Icon/NoSignal", kSize, kSize, [](P& p) {
        const Vec2 base{128, 56};
        for (const float r : {56.0f, 104.0f, 152.0f})
            p.Fill(
                [base, r](Vec2 q) {
                    const Vec2 d = q - base;
                    // The wedge opens upward, about 43.5 degrees either side of vertical, since
                    // |d.x| must stay below 0.95 * d.y. Like RightArc's wedge it rises faster than
                    // one per pixel, so the arcs go through Fill, while the round dot below uses
                    // FillTrueDistance.
                    return std::max(P::Ring(q, base, r, 12.0f), std::abs(d.x) - d.y * 0.95f);
                },
                Palette::kGrey);
        p.FillTrueDistance([base](Vec2 q) { return P::Circle(q, base, 16.0f); }, Palette::kGrey);
        // The red stroke comes last so that it crosses the arcs and the dot.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {48, 40}, {208, 216}, 13.0f);
            },
            Palette::kRed);
    });
}

UiIcons::SpritePtr UiIcons::RewardBox() {
    return sprites_.Cached("UI/Icon/RewardBox", kSize, kSize, [](P& p) {
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 92}, {98, 72}, 12.0f);
            },
            Palette::kRed);
        // The lid covers y 144 to 196 and overlaps the box, which ends at 164. At 224 pixels wide
        // against 196 it sticks out by 14 on either side.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 170}, {112, 26}, 10.0f);
            },
            Vec4(0.66f, 0.18f, 0.16f, 1.0f));
        // The ribbon runs from y 20 to 212, over both box and lid, so it must follow them. Its top
        // reaches up between the two bow loops centred on y 214.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 116}, {16, 96}, 3.0f);
            },
            Palette::kGold);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Ring(q, {100, 214}, 22.0f, 8.0f);
            },
            Palette::kGold);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Ring(q, {156, 214}, 22.0f, 8.0f);
            },
            Palette::kGold);
    });
}

UiIcons::SpritePtr UiIcons::Cross() {
    return sprites_.Cached("UI/Icon/Cross", kSize, kSize, [](P& p) {
        // The diagonals run 54 pixels either way from (128, 128) on both axes, which keeps the
        // cross centred on the canvas.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {74, 74}, {182, 182}, 20.0f);
            },
            Palette::kWhite);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {74, 182}, {182, 74}, 20.0f);
            },
            Palette::kWhite);
    });
}

UiIcons::SpritePtr UiIcons::BarberPole() {
    // A canvas half as wide as that of the other icons, so x runs to 128 here and the middle of
    // the pole is x 64.
    return sprites_.Cached("UI/Icon/BarberPole", 128, 256, [](P& p) {
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {64, 128}, {34, 96}, 8.0f);
            },
            Palette::kWhite);
        // Red and blue bands wound round the glass.
        for (int i = -4; i < 8; ++i) {
            // Bands repeat every 44 pixels up the pole. Over the glass, q.y - 0.8 * q.x runs from
            // about -43 to 196, so the bands for i from -1 to 4 show and the rest are clipped
            // away.
            const float offset = static_cast<float>(i) * 44.0f;
            // Comparing with 0 also suits negative i: -1 % 2 is -1 in C++, so odd bands below zero
            // are blue as well.
            const Vec4& colour = i % 2 == 0 ? Palette::kRed : Palette::kBlue;
            p.Fill(
                [offset](Vec2 q) {
                    // Inside for 9 pixels above and below the slanted line, so a band is 18 tall
                    // and leaves 26 of white before the next. The box it is clipped to is 2 pixels
                    // smaller on each side than the glass, which leaves a white edge.
                    const float band = std::abs(q.y - 0.8f * q.x - offset) - 9.0f;
                    return std::max(band, P::Box(q, {64, 128}, {32, 94}, 6.0f));
                },
                colour);
        }
        // The caps come after the bands and cover the ends of the glass: this one spans y 218 to
        // 246 over an end at 224, the lower one y 10 to 38 over an end at 32.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {64, 232}, {44, 14}, 8.0f);
            },
            Palette::kSteel);
        p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {64, 250}, 10.0f); }, Palette::kSteel);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {64, 24}, {44, 14}, 8.0f);
            },
            Palette::kSteel);
    });
}

UiIcons::SpritePtr UiIcons::BeardScissors() {
    return sprites_.Cached("UI/Icon/BeardScissors", kSize, kSize,
                           [](P& p) { PaintScissors(p, Vec4(0.20f, 0.20f, 0.23f, 1.0f)); });
}

UiIcons::SpritePtr UiIcons::Shower() {
    return sprites_.Cached("UI/Icon/Shower", kSize, kSize, [](P& p) {
        // The handle goes first because its upper end, about 41 pixels from the head's centre,
        // lies beneath the head of radius 62.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {124, 128}, {196, 34}, 19.0f);
            },
            Palette::kSteel);
        p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {104, 164}, 62.0f); }, Palette::kSteel);
        p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {104, 164}, 50.0f); }, Palette::kWhite);
        // The spray holes in two rings around a centre one.
        p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {104, 164}, 5.0f); }, Palette::kBlue);
        for (int ring = 1; ring <= 2; ++ring)
            for (int i = 0; i < 6 * ring; ++i) {
                // Ring 1 has 6 holes at radius 16 and ring 2 has 12 at radius 32, so the spacing
                // along both is the same, about 16.8 pixels. The outer holes reach 32 + 5 = 37
                // from the centre, inside the white disc of radius 50.
                const float a =
                    2.0f * host::kPi * static_cast<float>(i) / static_cast<float>(6 * ring);
                const Vec2 at = Vec2(104, 164) +
                                Vec2(std::cos(a), std::sin(a)) * (16.0f * static_cast<float>(ring));
                p.FillTrueDistance([at](Vec2 q) { return P::Circle(q, at, 5.0f); }, Palette::kBlue);
            }
    });
}

UiIcons::SpritePtr UiIcons::Lotion() {
    return sprites_.Cached("UI/Icon/Lotion", kSize, kSize, [](P& p) {
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 98}, {60, 82}, 24.0f);
            },
            Vec4(0.36f, 0.68f, 0.72f, 1.0f));
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 96}, {42, 30}, 6.0f);
            },
            Palette::kWhite);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 96}, {26, 5}, 2.0f);
            },
            Palette::kBlue);
        // The parts overlap slightly so no gap opens between them: the body ends at y 180, this
        // neck spans 178 to 210, and the pump head starts at 209. The spout likewise begins at x
        // 170, inside the head that ends at 174.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 194}, {16, 16}, 3.0f);
            },
            Palette::kWhite);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {138, 220}, {36, 11}, 5.0f);
            },
            Palette::kInk);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {170, 222}, {204, 212}, 6.0f);
            },
            Palette::kInk);
    });
}

// Any variant other than 0 gets the wide-toothed look, though each number has its own cache name.
// The painter captures the chosen values by copy.
UiIcons::SpritePtr UiIcons::Comb(int variant) {
    // The plain comb has fine teeth; the second one is the blue wide-toothed comb.
    const Vec4 colour = variant == 0 ? Vec4(0.20f, 0.20f, 0.23f, 1.0f) : Palette::kBlue;
    const int teeth = variant == 0 ? 15 : 9;
    const float halfWidth = variant == 0 ? 3.5f : 6.0f;
    return sprites_.Cached(
        "UI/Icon/Comb" + std::to_string(variant), kSize, kSize, [colour, teeth, halfWidth](P& p) {
            p.FillTrueDistance(
                [](Vec2 q) {
                    return P::Box(q, {128, 164}, {104, 22}, 10.0f);
                },
                colour);
            // Spreads the teeth from x 36 to 220 whatever their number: 15 teeth stand 184 / 14,
            // about 13.1 apart, and 9 stand 23 apart. It needs at least two teeth, or the division
            // is by zero.
            const float step = 184.0f / static_cast<float>(teeth - 1);
            for (int i = 0; i < teeth; ++i) {
                const float x = 36.0f + step * static_cast<float>(i);
                // A tooth spans y 76 to 148 and so runs 6 pixels into the back of the comb, which
                // starts at y 142.
                p.FillTrueDistance(
                    [x, halfWidth](Vec2 q) {
                        return P::Box(q, {x, 112}, {halfWidth, 36}, halfWidth * 0.7f);
                    },
                    colour);
            }
        });
}

// The strokes widen from handle to tip, 13, 17 and 19, with handle and collar sharing the point
// (150, 160). The separate drop at (214, 176) repeats the tip's colour by value, so change the two
// together.
UiIcons::SpritePtr UiIcons::DyeBrush() {
    return sprites_.Cached("UI/Icon/DyeBrush", kSize, kSize, [](P& p) {
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {64, 40}, {150, 160}, 13.0f);
            },
            Palette::kWhite);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {150, 160}, {168, 186}, 17.0f);
            },
            Palette::kSteel);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {170, 190}, {196, 226}, 19.0f);
            },
            Vec4(0.55f, 0.25f, 0.75f, 1.0f));
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Circle(q, {214, 176}, 10.0f);
            },
            Vec4(0.55f, 0.25f, 0.75f, 1.0f));
    });
}

UiIcons::SpritePtr UiIcons::FoamBrush() {
    return sprites_.Cached("UI/Icon/FoamBrush", kSize, kSize, [](P& p) {
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 74}, {38, 52}, 18.0f);
            },
            Vec4(0.55f, 0.34f, 0.19f, 1.0f));
        // The collar spans y 125 to 143, meeting the handle that ends at 126 and the bristles that
        // start at 142; moving one part alone can open a gap.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 134}, {44, 9}, 3.0f);
            },
            Palette::kSteel);
        // A corner radius of 44 against a half height of 48 leaves just 8 pixels of straight side,
        // so the bristles look like a round tuft.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 190}, {58, 48}, 44.0f);
            },
            Vec4(0.93f, 0.89f, 0.80f, 1.0f));
        // Foam on the tip.
        for (const Vec2 at : {Vec2(104, 224), Vec2(132, 234), Vec2(158, 222), Vec2(120, 206)})
            p.FillTrueDistance([at](Vec2 q) { return P::Circle(q, at, 16.0f); }, Palette::kWhite);
    });
}

UiIcons::SpritePtr UiIcons::StypticPencil() {
    return sprites_.Cached("UI/Icon/StypticPencil", kSize, kSize, [](P& p) {
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {64, 56}, {176, 186}, 17.0f);
            },
            Palette::kWhite);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {176, 186}, {204, 218}, 19.0f);
            },
            Palette::kBlue);
        // The band lies along the axis of the shaft: at x 104 the shaft's centre line is at y 56 +
        // 40 * 130 / 112, about 102. At 18 against 17 it is slightly wider, so it wraps round the
        // shaft.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {104, 102}, {136, 140}, 18.0f);
            },
            Palette::kRed);
    });
}

UiIcons::SpritePtr UiIcons::Razor(int variant) {
    static const Vec4 kHandles[] = {
        {0.55f, 0.33f, 0.18f, 1.0f}, Palette::kGold, {0.36f, 0.70f, 0.88f, 1.0f}};
    // The clamp keeps the index within the three colours, but the cache name uses the number as
    // given: Razor(5) paints the handle of variant 2 under the name for 5.
    const Vec4 handle = kHandles[std::clamp(variant, 0, 2)];
    return sprites_.Cached("UI/Icon/Razor" + std::to_string(variant), kSize, kSize, [handle](P& p) {
        const std::vector<Vec2> blade = {{28, 150}, {172, 150}, {196, 184}, {36, 194}};
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {176, 146}, {232, 52}, 17.0f);
            },
            handle);
        p.FillTrueDistance([&blade](Vec2 q) { return P::Polygon(q, blade) - 3.0f; },
                           Palette::kSteel);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Segment(q, {40, 156}, {170, 156}, 3.0f);
            },
            Vec4(1, 1, 1, 0.8f));
        // The pivot is drawn last, over the place where handle and blade meet.
        p.FillTrueDistance([](Vec2 q) { return P::Circle(q, {178, 154}, 10.0f); }, Palette::kInk);
    });
}

UiIcons::SpritePtr UiIcons::Trimmer(int variant) {
    static const Vec4 kBodies[] = {
        {0.27f, 0.27f, 0.30f, 1.0f}, {0.12f, 0.11f, 0.10f, 1.0f}, Palette::kBlue};
    const Vec4 body = kBodies[std::clamp(variant, 0, 2)];
    return sprites_.Cached(
        "UI/Icon/Trimmer" + std::to_string(variant), kSize, kSize, [body, variant](P& p) {
            p.FillTrueDistance([](Vec2 q) { return P::Box(q, {128, 104}, {46, 92}, 32.0f); }, body);
            p.FillTrueDistance(
                [](Vec2 q) {
                    return P::Box(q, {128, 210}, {56, 18}, 5.0f);
                },
                Palette::kSteel);
            // Seven teeth 14 pixels apart run from x 86 to 170, centred on 128. They start at y
            // 226, 2 pixels inside the steel head that ends at 228.
            for (int i = 0; i < 7; ++i) {
                const float x = 86.0f + static_cast<float>(i) * 14.0f;
                p.FillTrueDistance(
                    [x](Vec2 q) {
                        return P::Box(q, {x, 234}, {3, 8}, 1.0f);
                    },
                    Palette::kSteel);
            }
            // The button is gold for variant 1 alone. The test uses the number before clamping, so
            // a negative one gets the first body and a red button, the same picture as variant 0.
            p.FillTrueDistance(
                [](Vec2 q) {
                    return P::Circle(q, {128, 118}, 13.0f);
                },
                variant == 1 ? Palette::kGold : Palette::kRed);
        });
}

UiIcons::SpritePtr UiIcons::Towel() {
    return sprites_.Cached("UI/Icon/Towel", kSize, kSize, [](P& p) {
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 96}, {104, 52}, 18.0f);
            },
            Palette::kWhite);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 74}, {104, 7}, 0.0f);
            },
            Palette::kBlue);
        // The upper towel starts at y 130 and the lower ends at 148, so drawing it later makes it
        // rest on top with an 18-pixel overlap.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 168}, {92, 38}, 16.0f);
            },
            Vec4(0.62f, 0.80f, 0.92f, 1.0f));
        // A stripe is as wide as its towel and has square ends, so it must stay where the towel's
        // sides are straight. Here that is y 146 to 190, between the rounded corners, and the
        // stripe takes 146 to 158.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 152}, {92, 6}, 0.0f);
            },
            Palette::kWhite);
    });
}

UiIcons::SpritePtr UiIcons::Perfume() {
    return sprites_.Cached("UI/Icon/Perfume", kSize, kSize, [](P& p) {
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 96}, {72, 78}, 26.0f);
            },
            Vec4(0.76f, 0.50f, 0.80f, 1.0f));
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 96}, {42, 26}, 6.0f);
            },
            Palette::kWhite);
        // The neck spans y 172 to 204 and laps 2 pixels over the bottle below, while the stopper
        // drawn next covers its top 2 pixels.
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 188}, {20, 16}, 3.0f);
            },
            Palette::kGold);
        p.FillTrueDistance(
            [](Vec2 q) {
                return P::Box(q, {128, 218}, {36, 16}, 6.0f);
            },
            Palette::kInk);
    });
}
