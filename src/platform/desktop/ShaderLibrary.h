#pragma once
// The backend's GLSL programs, one per kind of drawing: lit surfaces (the "Lit" and "Hair"
// shaders, the latter stretching each tuft along its own axis), unlit surfaces, the mirror
// (its reflection picture projected by screen position), particles and the interface.

#include <string>

#include "platform/desktop/GlProgram.h"

namespace desktop {

class ShaderLibrary {
public:
    // False with the compiler's message when a program does not build.
    bool Build(std::string& error);

    GlProgram lit;
    GlProgram unlit;
    GlProgram mirror;
    GlProgram particle;
    GlProgram ui;
};

}  // namespace desktop
