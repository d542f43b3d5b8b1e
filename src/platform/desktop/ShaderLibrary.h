#pragma once
// The backend's GLSL programs, one per kind of drawing: lit surfaces ("Lit"), tufts ("Hair",
// stretched along their own axis by "_Length" and lit at their corners), unlit surfaces, the
// mirror (its reflection picture projected by screen position), particles and the interface.

#include <array>
#include <string>

#include "platform/desktop/GlProgram.h"

namespace desktop {

class ShaderLibrary {
public:
    // False with the compiler's message when a program does not build.
    bool Build(std::string& error);

    // Lit surfaces with and without a picture: sampling costs a software renderer dearly.
    // Lit surfaces and tufts, by the number of lights (0 up to kMaxLights), with and without
    // a picture: sampling costs a software renderer dearly too.
    static constexpr int kMaxLights = 4;
    std::array<GlProgram, kMaxLights + 1> lit;
    std::array<GlProgram, kMaxLights + 1> litTextured;
    std::array<GlProgram, kMaxLights + 1> hair;
    std::array<GlProgram, kMaxLights + 1> hairTextured;
    GlProgram unlit;
    GlProgram mirror;
    GlProgram particle;
    GlProgram ui;
};

}  // namespace desktop
