#pragma once
// A text drawn in its rectangle: UTF-8, with a size in canvas units, an alignment inside the
// rectangle and an optional font name (empty: the game's default font).

#include <string>

#include "host/Graphic.h"

namespace host {

class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    Text() { color = Vec4(0.196f, 0.196f, 0.196f, 1.0f); }

    std::string text;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    std::string font;
};

}  // namespace host
