#pragma once
// The tints a selectable shows in each state, times a multiplier, and how long (real seconds)
// it takes to fade from one to the next.

#include "host/Math.h"

namespace host {

struct ColorBlock {
    Vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Vec4 highlightedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Vec4 pressedColor{0.7843f, 0.7843f, 0.7843f, 1.0f};
    Vec4 selectedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Vec4 disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

}  // namespace host
