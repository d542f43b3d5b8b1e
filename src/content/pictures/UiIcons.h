#pragma once
// The interface's icons, painted at 256 x 256 pixels: the coin, the padlock, stars, arrows,
// the gear, the sound and music switches, the done tick, the scissors marker, the video and
// no-signal signs, the reward box, a close cross and the shop's tool pictures.

#include <memory>

class UiSprites;
namespace host {
struct Sprite;
}

class UiIcons {
public:
    using SpritePtr = std::shared_ptr<host::Sprite>;

    explicit UiIcons(UiSprites& sprites) : sprites_(sprites) {}

    SpritePtr Coin();
    SpritePtr Padlock();
    SpritePtr Star(bool gold);
    // A white chevron pointing right or left.
    SpritePtr Chevron(bool right);
    SpritePtr Gear();
    // Round switch badges: a coloured one while on, a grey crossed one while off.
    SpritePtr Sound(bool on);
    SpritePtr Music(bool on);
    SpritePtr Tick();
    SpritePtr Scissors();
    SpritePtr Play();
    SpritePtr NoSignal();
    SpritePtr RewardBox();
    SpritePtr Cross();
    // A barber's pole, twice as tall as wide.
    SpritePtr BarberPole();
    // The tools' pictures, for the tool bar and the shop; each tool has its own, and the
    // dearer models of a tool (variant 1 and 2) differ in colour.
    SpritePtr Razor(int variant);
    SpritePtr Trimmer(int variant);
    SpritePtr Towel();
    SpritePtr Perfume();
    SpritePtr BeardScissors();
    SpritePtr Shower();
    SpritePtr Lotion();
    SpritePtr Comb(int variant);
    SpritePtr DyeBrush();
    SpritePtr FoamBrush();
    SpritePtr StypticPencil();

private:
    UiSprites& sprites_;
};
