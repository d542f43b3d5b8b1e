/*
 * Paints slanted red and blue bands, cuts equally spaced windows from them, and each frame shows
 * the window that matches how far the turn has gone. The windows and the glass must both be set on
 * the component before anything moves.
 */
#include "content/ui/TurningPole.h"

#include <cmath>

#include "content/pictures/PixelPainter.h"
#include "content/pictures/UiSprites.h"
#include "content/Palette.h"
#include "host/Image.h"
#include "host/Sprite.h"
#include "host/Time.h"
#include "host/World.h"

namespace {

// The glass of the pole picture between its caps, in its pixels, and the bands round it.
constexpr int kGlassWidth = 64;
constexpr int kGlassHeight = 180;
constexpr float kBandPair = 88.0f;
// The highest window starts less than one band pair up, so this height holds it: with 8 windows
// the last spans 77 to 257 of 268.
constexpr int kPainted = kGlassHeight + 88;

}  // namespace

std::vector<std::shared_ptr<host::Sprite>> TurningPole::Phases(UiSprites& sprites, int count) {
    auto bands = sprites.Cached("UI/BarberPoleBands", kGlassWidth, kPainted, [](PixelPainter& p) {
        p.Fill([](host::Vec2) { return -1.0f; }, Palette::kWhite);
        for (int i = -4; i < 10; ++i) {
            const float offset = static_cast<float>(i) * kBandPair * 0.5f;
            p.Fill([offset](host::Vec2 q) { return std::abs(q.y - 0.8f * q.x - offset) - 9.0f; },
                   i % 2 == 0 ? Palette::kRed : Palette::kBlue);
        }
    });
    std::vector<std::shared_ptr<host::Sprite>> out;
    for (int k = 0; k < count; ++k) {
        auto window = std::make_shared<host::Sprite>(*bands);
        // Window `count` would look like window 0, so the loop stops short of it.
        window->rect = {0.0f, kBandPair * static_cast<float>(k) / static_cast<float>(count),
                        static_cast<float>(kGlassWidth), static_cast<float>(kGlassHeight)};
        out.push_back(std::move(window));
    }
    return out;
}

void TurningPole::OnFrame() {
    if (phases.empty() || !glass) return;
    turn_ = std::fmod(turn_ + turnsPerSecond * world().time().unscaledDeltaTime(), 1.0f);
    // The modulo keeps the index in range if rounding carries the product up to the size.
    phase_ = static_cast<size_t>(turn_ * static_cast<float>(phases.size())) % phases.size();
    glass->sprite = phases[phase_];
}
