#pragma once
// The colours of the interface: a warm barbershop of cream wallpaper, barber-pole red and
// blue, polished wood and brass. Pictures are painted white where they take a tint, so one
// sprite serves every colour here.

#include "host/Math.h"

struct UiPalette {
    UiPalette() = delete;

    static inline const host::Vec4 kWallLight{0.976f, 0.922f, 0.824f, 1.0f};
    static inline const host::Vec4 kWallStripe{0.937f, 0.835f, 0.745f, 1.0f};
    static inline const host::Vec4 kWood{0.478f, 0.302f, 0.192f, 1.0f};
    static inline const host::Vec4 kWoodDark{0.341f, 0.208f, 0.133f, 1.0f};

    static inline const host::Vec4 kCard{1.0f, 0.973f, 0.925f, 1.0f};
    static inline const host::Vec4 kCardEdge{0.878f, 0.776f, 0.651f, 1.0f};
    static inline const host::Vec4 kShade{0.165f, 0.094f, 0.063f, 0.62f};
    static inline const host::Vec4 kCurtain{0.118f, 0.071f, 0.051f, 1.0f};

    static inline const host::Vec4 kRed{0.812f, 0.259f, 0.220f, 1.0f};
    static inline const host::Vec4 kBlue{0.188f, 0.337f, 0.576f, 1.0f};
    static inline const host::Vec4 kGold{0.965f, 0.690f, 0.204f, 1.0f};
    static inline const host::Vec4 kGreen{0.298f, 0.643f, 0.318f, 1.0f};
    static inline const host::Vec4 kGrey{0.600f, 0.565f, 0.525f, 1.0f};

    static inline const host::Vec4 kInk{0.231f, 0.153f, 0.110f, 1.0f};
    static inline const host::Vec4 kInkSoft{0.478f, 0.384f, 0.318f, 1.0f};
    static inline const host::Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
};
