#pragma once
// What the window heard between two frames, in the order it happened. Positions are pixels
// of the drawing surface from its bottom-left corner, y up.

#include <string>

#include "host/Math.h"

namespace desktop {

struct WindowEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, BackKey, Text };
    Kind kind = Kind::PointerMove;
    host::Vec2 position{0.0f};
    std::string text;  // UTF-8, for Text; "\b" for a backspace
};

}  // namespace desktop
