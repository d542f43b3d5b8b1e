/*
 * Paints the interface's plain shapes in code and shares one sprite per path. A shape method works
 * out pixel sizes and a path, then hands Cached a painting function that captures its measurements
 * by value. Cached returns the sprite already registered under that path, or wraps the function in
 * a texture that runs it later, and Asked decides whether the painting is brought forward. The
 * path must therefore name whatever the painting depends on: a second call with the same path gets
 * the first picture back and its own function is dropped.
 */
#include "content/pictures/UiSprites.h"

#include <algorithm>
#include <cmath>

#include "content/Palette.h"
#include "content/pictures/PixelPainter.h"
#include "host/Resources.h"
#include "host/Scene.h"
#include "host/Sprite.h"
#include "host/Texture.h"

namespace {

// Rounds to whole units, so widths of 300.2 and 300.4 share one picture; a 300 x 80 panel with
// radius 20 becomes "UI/Rounded/300x80r20".
std::string Key(const char* kind, host::Vec2 size, float radius) {
    return std::string("UI/") + kind + "/" + std::to_string(std::lround(size.x)) + "x" +
           std::to_string(std::lround(size.y)) + "r" + std::to_string(std::lround(radius));
}

// The minimum of 8 keeps a thin or zero-sized shape from asking for an empty texture: 10 units at
// scale 0.5 would give 5 pixels and become 8.
int Pixels(float units, float scale) {
    return std::max(8, static_cast<int>(std::lround(units * scale)));
}

}  // namespace

// Half resolution holds up to 2048 units; a 4096-unit side gets 0.25 and still ends at 1024
// pixels. The 1.0f keeps a zero size from dividing by zero.
float UiSprites::PixelScale(host::Vec2 size) {
    const float longer = std::max({size.x, size.y, 1.0f});
    return std::min(0.5f, 1024.0f / longer);
}

std::shared_ptr<host::Sprite> UiSprites::Cached(const std::string& path, int width, int height,
                                                std::function<void(PixelPainter&)> paint) {
    if (auto sprite = resources_.Load<host::Sprite>(path)) {
        // A registered sprite may still be unpainted, so a hit goes through Asked as well.
        Asked(sprite);
        return sprite;
    }
    // Painted a row of the painter's tiles at a time: a backend preparing a scene paints
    // a few such bands a frame.
    auto texture = std::make_shared<host::Texture>(
        width, height, host::Texture::Format::RGBA32, false, PixelPainter::kTile,
        [width, height, paint = std::move(paint)](std::vector<std::uint8_t>& pixels, int first,
                                                  int end) {
            // Runs once per band, covering rows first to end of the whole picture, so a painting
            // function must give the same result each time and carry nothing over between calls.
            PixelPainter painter(width, height, first, end);
            paint(painter);
            painter.WriteBytes(pixels);
        });
    // Named before the move below, which leaves this pointer empty.
    texture->name = path;
    auto sprite = host::Sprite::FromTexture(std::move(texture));
    sprite->name = path;
    // Registered while possibly unpainted, so the next request for the path finds this sprite
    // instead of making a second texture.
    resources_.Register<host::Sprite>(path, sprite);
    Asked(sprite);
    return sprite;
}

void UiSprites::Asked(const std::shared_ptr<host::Sprite>& sprite) const {
    if (!paintWhenAsked_ || !sprite->texture || sprite->texture->painted()) return;
    // During a build the scene takes the texture; otherwise pixels() is called just for its effect
    // of painting, and its result is dropped.
    if (building_)
        building_->PaintAhead(sprite->texture);
    else
        sprite->texture->pixels();
}

std::shared_ptr<host::Sprite> UiSprites::Rounded(host::Vec2 size, float radius) {
    const float s = PixelScale(size);
    const int w = Pixels(size.x, s);
    const int h = Pixels(size.y, s);
    const float r = radius * s;
    return Cached(Key("Rounded", size, radius), w, h, [w, h, r](PixelPainter& p) {
        const host::Vec2 half(w * 0.5f, h * 0.5f);
        // The half-pixel inset puts the outline inside the texture rather than on its border.
        p.FillTrueDistance([&](host::Vec2 q) { return PixelPainter::Box(q, half, half - 0.5f, r); },
                           host::Vec4(1.0f));
    });
}

std::shared_ptr<host::Sprite> UiSprites::ButtonFace(host::Vec2 size, float radius) {
    const float s = PixelScale(size);
    const int w = Pixels(size.x, s);
    const int h = Pixels(size.y, s);
    const float r = radius * s;
    // The lip is a fixed depth in canvas units, so big and small buttons stand alike.
    const float lip = std::min(10.0f * s, h * 0.15f);
    return Cached(Key("Button", size, radius), w, h, [w, h, r, lip](PixelPainter& p) {
        const host::Vec2 half(w * 0.5f, h * 0.5f);
        // The body runs from lip + 0.5 up to h - 0.5, so the grey box painted first shows just
        // along the bottom. A 260 x 104 button is 130 x 52 pixels with a lip of 5, and its body
        // spans 5.5 to 51.5.
        const host::Vec2 bodyHalf(half.x - 0.5f, half.y - 0.5f - lip * 0.5f);
        p.FillTrueDistance([&](host::Vec2 q) { return PixelPainter::Box(q, half, half - 0.5f, r); },
                           host::Vec4(0.62f, 0.62f, 0.62f, 1.0f));
        const host::Vec2 bodyCentre(half.x, half.y + lip * 0.5f);
        p.FillTrueDistance(
            [&](host::Vec2 q) { return PixelPainter::Box(q, bodyCentre, bodyHalf, r); },
            [&](host::Vec2 q) {
                // A gentle light from above: the top of the face is brighter.
                const float t = std::clamp((q.y - lip) / std::max(1.0f, h - lip), 0.0f, 1.0f);
                // The shades stay grey, from 0.88 at the lip to 1 at the top, leaving the colour
                // to the image that shows the sprite.
                const float v = 0.88f + 0.12f * t;
                return host::Vec4(v, v, v, 1.0f);
            });
    });
}

std::shared_ptr<host::Sprite> UiSprites::Disc() {
    return Cached("UI/Disc", 256, 256, [](PixelPainter& p) {
        p.FillTrueDistance(
            [c = p.centre()](host::Vec2 q) { return PixelPainter::Circle(q, c, 127.0f); },
            host::Vec4(1.0f));
    });
}

std::shared_ptr<host::Sprite> UiSprites::Glow() {
    return Cached("UI/Glow", 256, 256, [](PixelPainter& p) {
        const host::Vec2 c = p.centre();
        p.FillTrueDistance([c](host::Vec2 q) { return PixelPainter::Circle(q, c, 128.0f); },
                           [c](host::Vec2 q) {
                               // Only alpha falls off, from 1 in the middle through 0.5 at 64
                               // pixels to 0 at 128; the colour stays white out to the rim.
                               const float t = std::clamp(glm::length(q - c) / 128.0f, 0.0f, 1.0f);
                               return host::Vec4(1.0f, 1.0f, 1.0f, 1.0f - t);
                           });
    });
}

std::shared_ptr<host::Sprite> UiSprites::Wallpaper() {
    // Sixteen stripe pairs across the screen, with a thin darker rule between them.
    return Cached("UI/Wallpaper", 512, 8, [](PixelPainter& p) {
        // A distance of -1 everywhere counts as inside, so this covers the whole picture and must
        // come first.
        p.Fill([](host::Vec2) { return -1.0f; }, Palette::kWallLight);
        for (int i = 0; i < 16; ++i) {
            // Each pair is 32 pixels wide, and 16 of them fill the 512. For i = 0 the stripe spans
            // 16 to 32 and the rule sits on its left edge at 16.
            const float x0 = static_cast<float>(i) * 32.0f + 16.0f;
            p.FillTrueDistance([x0](host::Vec2 q) { return std::abs(q.x - (x0 + 8.0f)) - 8.0f; },
                               Palette::kWallStripe);
            p.FillTrueDistance([x0](host::Vec2 q) { return std::abs(q.x - x0) - 0.6f; },
                               host::Vec4(0.859f, 0.741f, 0.635f, 1.0f));
        }
    });
}

std::shared_ptr<host::Sprite> UiSprites::Floor() {
    return Cached("UI/Floor", 512, 64, [](PixelPainter& p) {
        p.Fill([](host::Vec2) { return -1.0f; }, Palette::kWood);
        // Planks of two shades, staggered joints, and a skirting board along the top.
        for (int row = 0; row < 3; ++row) {
            // Three rows of 18 pixels end at 54, where the skirting board's 54 to 64 takes over.
            const float y0 = static_cast<float>(row) * 18.0f;
            if (row % 2 == 1)
                p.FillTrueDistance(
                    [y0](host::Vec2 q) { return std::abs(q.y - (y0 + 9.0f)) - 9.0f; },
                    host::Vec4(0.525f, 0.337f, 0.212f, 1.0f));
            p.FillTrueDistance([y0](host::Vec2 q) { return std::abs(q.y - y0) - 0.7f; },
                               Palette::kWoodDark);
            for (int j = 0; j < 4; ++j) {
                // Even rows have joints at 40, 168, 296 and 424; odd rows are shifted by half a
                // plank, to 104, 232, 360 and 488.
                const float x = static_cast<float>(j) * 128.0f + (row % 2 == 0 ? 40.0f : 104.0f);
                p.FillTrueDistance(
                    [x, y0](host::Vec2 q) {
                        return PixelPainter::Box(q, {x, y0 + 9.0f}, {0.7f, 9.0f}, 0.0f);
                    },
                    Palette::kWoodDark);
            }
        }
        p.FillTrueDistance([](host::Vec2 q) { return std::abs(q.y - 59.0f) - 5.0f; },
                           Palette::kWoodDark);
    });
}
