#pragma once
// The game's colours, one name to one value, for everything the content paints or models: a
// warm barbershop of cream wallpaper, barber-pole red and blue, polished wood, brass and
// chrome. Interface pictures are painted white where they take a tint, so one sprite serves
// every colour here; the 3D models carry theirs as vertex colours.

#include "host/Math.h"

struct Palette {
    Palette() = delete;

    // The shop's walls and woodwork.
    static inline const host::Vec4 kWallLight{0.976f, 0.922f, 0.824f, 1.0f};
    static inline const host::Vec4 kWallStripe{0.937f, 0.835f, 0.745f, 1.0f};
    static inline const host::Vec4 kWood{0.478f, 0.302f, 0.192f, 1.0f};
    static inline const host::Vec4 kWoodDark{0.341f, 0.208f, 0.133f, 1.0f};

    // Interface cards, shade and text.
    static inline const host::Vec4 kCard{1.0f, 0.973f, 0.925f, 1.0f};
    static inline const host::Vec4 kCardEdge{0.878f, 0.776f, 0.651f, 1.0f};
    static inline const host::Vec4 kShade{0.165f, 0.094f, 0.063f, 0.62f};
    static inline const host::Vec4 kCurtain{0.118f, 0.071f, 0.051f, 1.0f};
    static inline const host::Vec4 kInk{0.231f, 0.153f, 0.110f, 1.0f};
    static inline const host::Vec4 kInkSoft{0.478f, 0.384f, 0.318f, 1.0f};

    // Paints: the barber pole, coins and signs.
    static inline const host::Vec4 kRed{0.812f, 0.259f, 0.220f, 1.0f};
    static inline const host::Vec4 kBlue{0.188f, 0.337f, 0.576f, 1.0f};
    static inline const host::Vec4 kGold{0.965f, 0.690f, 0.204f, 1.0f};
    static inline const host::Vec4 kGoldDark{0.800f, 0.520f, 0.100f, 1.0f};
    static inline const host::Vec4 kGreen{0.298f, 0.643f, 0.318f, 1.0f};
    static inline const host::Vec4 kGrey{0.600f, 0.565f, 0.525f, 1.0f};
    static inline const host::Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

    // Materials of the models: metal, plastic, wood and leather.
    static inline const host::Vec4 kSteel{0.74f, 0.76f, 0.80f, 1.0f};
    static inline const host::Vec4 kChrome{0.90f, 0.91f, 0.93f, 1.0f};
    static inline const host::Vec4 kBrass{0.86f, 0.68f, 0.30f, 1.0f};
    static inline const host::Vec4 kPlasticBlack{0.10f, 0.10f, 0.12f, 1.0f};
    static inline const host::Vec4 kPlasticDark{0.22f, 0.23f, 0.25f, 1.0f};
    static inline const host::Vec4 kPlasticWhite{0.96f, 0.96f, 0.95f, 1.0f};
    static inline const host::Vec4 kPlasticRed{0.80f, 0.16f, 0.13f, 1.0f};
    static inline const host::Vec4 kPlasticBlue{0.16f, 0.36f, 0.76f, 1.0f};
    static inline const host::Vec4 kIvory{0.94f, 0.90f, 0.80f, 1.0f};
    static inline const host::Vec4 kHandleWood{0.55f, 0.34f, 0.19f, 1.0f};
    static inline const host::Vec4 kPlankLight{0.64f, 0.44f, 0.27f, 1.0f};
    static inline const host::Vec4 kPlankDark{0.42f, 0.26f, 0.15f, 1.0f};
    static inline const host::Vec4 kLeather{0.66f, 0.14f, 0.12f, 1.0f};
    static inline const host::Vec4 kLeatherDark{0.48f, 0.09f, 0.08f, 1.0f};
};
