#pragma once
// A linked GLSL program and its uniform locations. The sources are written once for both
// targets: the version line (GLSL 3.30 core on the desktop, GLSL ES 3.00 on the web) and the
// default precision are put in front here, so the bodies must stay within GLSL ES 3.00.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/shared/GlObject.h"

namespace desktop {

class GlProgram {
public:
    GlProgram() = default;
    // Compiles and links, with `defines` (whole "#define" lines) put before both stages; on
    // failure `error` says why and the program is empty.
    static GlProgram Build(std::string_view name, std::string_view vertexBody,
                           std::string_view fragmentBody, std::string& error,
                           std::string_view defines = {});

    bool valid() const { return static_cast<bool>(program_); }
    GLuint id() const { return program_.id(); }
    void Use() const { glUseProgram(program_.id()); }
    // -1 for a uniform the program does not have (the GL then ignores the value).
    GLint Uniform(const char* name);

private:
    GlProgramName program_;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace desktop
