/*
 * Turns a pair of shader bodies into a linked GL program in two steps, so that waiting for the
 * compiler can be put off. Start hands both stages and the link to the GL without asking for a
 * result, Ready can poll a GL that compiles in parallel, and Finish takes the outcome, without
 * which the program does not count as valid. Build runs Start and Finish back to back. Uniform
 * looks locations up on the linked program and remembers them.
 */
#include "platform/shared/GlProgram.h"

#include <vector>

// Not in every GL header: the query that does not wait for a program compiled in parallel.
#ifndef GL_COMPLETION_STATUS_KHR
#define GL_COMPLETION_STATUS_KHR 0x91B1
#endif

namespace desktop {
namespace {

#if defined(__EMSCRIPTEN__)
constexpr std::string_view kPrelude = "#version 300 es\nprecision highp float;\n";
#else
constexpr std::string_view kPrelude = "#version 330 core\nprecision highp float;\n";
#endif

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero; at least one zero byte is kept, so a length
    // of 0 still gives an empty string.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// A stage handed to the compiler; its result is asked for once the program has linked.
GLuint Compile(GLenum stage, std::string_view defines, std::string_view body) {
    // GLSL wants the version line first, and the defines must precede the body that uses them.
    std::string source(kPrelude);
    source += defines;
    source += body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

GlProgram GlProgram::Build(std::string_view name, std::string_view vertexBody,
                           std::string_view fragmentBody, std::string& error,
                           std::string_view defines) {
    GlProgram out = Start(name, vertexBody, fragmentBody, defines);
    out.Finish(error);
    return out;
}

GlProgram GlProgram::Start(std::string_view name, std::string_view vertexBody,
                           std::string_view fragmentBody, std::string_view defines) {
    GlProgram out;
    out.name_ = name;
    out.program_ = GlProgramName::Make();
    const GLuint vs = Compile(GL_VERTEX_SHADER, defines, vertexBody);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, defines, fragmentBody);
    glAttachShader(out.program_.id(), vs);
    glAttachShader(out.program_.id(), fs);
    glLinkProgram(out.program_.id());
    // Attached, they live on with the program, and their logs can still be read.
    glDeleteShader(vs);
    glDeleteShader(fs);
    out.pending_ = true;
    return out;
}

bool GlProgram::Ready(bool parallelCompile) const {
    // Without parallel compiling the status is not queried, so a true here may still mean that
    // Finish waits.
    if (!pending_ || !parallelCompile) return true;
    GLint done = GL_FALSE;
    glGetProgramiv(program_.id(), GL_COMPLETION_STATUS_KHR, &done);
    return done == GL_TRUE;
}

bool GlProgram::Finish(std::string& error) {
    if (!pending_) return valid();
    // Cleared before the outcome is known: a second call returns valid() at once, and after a
    // failure leaves error untouched.
    pending_ = false;
    GLint ok = GL_FALSE;
    glGetProgramiv(program_.id(), GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    // A stage that did not compile says more than the link that followed.
    error = "shader '" + name_ + "' link: " + InfoLog(program_.id(), true);
    GLuint stages[2] = {0, 0};
    GLsizei count = 0;
    glGetAttachedShaders(program_.id(), 2, &count, stages);
    // The vertex stage comes last, so its log overwrites the fragment stage's when both failed;
    // when both compiled, the link log stays.
    for (const GLenum stage : {GL_FRAGMENT_SHADER, GL_VERTEX_SHADER})
        for (GLsizei i = 0; i < count; ++i) {
            GLint compiled = GL_FALSE, type = 0;
            glGetShaderiv(stages[i], GL_SHADER_TYPE, &type);
            glGetShaderiv(stages[i], GL_COMPILE_STATUS, &compiled);
            if (static_cast<GLenum>(type) == stage && compiled != GL_TRUE)
                error = "shader '" + name_ + "' " +
                        (stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") +
                        InfoLog(stages[i], false);
        }
    // Done after the logs are read, since deleting the program also frees its stages, already
    // marked for deletion.
    program_ = {};
    return false;
}

GLint GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint location = glGetUniformLocation(program_.id(), name);
    // A missing uniform's -1 is stored too, so the GL is asked once per name.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace desktop
