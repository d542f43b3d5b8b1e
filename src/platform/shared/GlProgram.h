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
    // Starts compiling and linking without asking how it went: a GL that compiles in
    // parallel (a browser's) does the work elsewhere while frames go on. Finish takes the
    // result, waiting for it if need be.
    static GlProgram Start(std::string_view name, std::string_view vertexBody,
                           std::string_view fragmentBody, std::string_view defines = {});
    // Whether a started program's result can be taken without waiting; asked of a GL that
    // does not compile in parallel, there is no knowing, and it says yes.
    bool Ready(bool parallelCompile) const;
    // False with the reason in `error` when the program did not build; it is then empty.
    bool Finish(std::string& error);

    bool started() const { return static_cast<bool>(program_); }
    bool pending() const { return pending_; }
    bool valid() const { return static_cast<bool>(program_) && !pending_; }
    GLuint id() const { return program_.id(); }
    void Use() const { glUseProgram(program_.id()); }
    // -1 for a uniform the program does not have (the GL then ignores the value).
    GLint Uniform(const char* name);

private:
    std::string name_;
    GlProgramName program_;
    bool pending_ = false;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace desktop
