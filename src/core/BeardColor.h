#pragma once
// Dye number of a piece: color1 is the natural colour, the others the colour brush's dyes.

#include <cstdint>

enum class BeardColor : std::int32_t {
    color1 = 0,
    color2 = 1,
    color3 = 2,
    color4 = 3,
    color5 = 4,
};
