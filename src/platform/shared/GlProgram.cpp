#include "platform/shared/GlProgram.h"

#include <vector>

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
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// A compiled stage; freed once linked into the program.
GLuint Compile(GLenum stage, std::string_view defines, std::string_view body, std::string& error) {
    std::string source(kPrelude);
    source += defines;
    source += body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = (stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") +
                InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram GlProgram::Build(std::string_view name, std::string_view vertexBody,
                           std::string_view fragmentBody, std::string& error,
                           std::string_view defines) {
    GlProgram out;
    std::string stageError;
    const GLuint vs = Compile(GL_VERTEX_SHADER, defines, vertexBody, stageError);
    const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, defines, fragmentBody, stageError) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        error = "shader '" + std::string(name) + "' " + stageError;
        return out;
    }
    GlProgramName program = GlProgramName::Make();
    glAttachShader(program.id(), vs);
    glAttachShader(program.id(), fs);
    glLinkProgram(program.id());
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader '" + std::string(name) + "' link: " + InfoLog(program.id(), true);
        return out;
    }
    out.program_ = std::move(program);
    return out;
}

GLint GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint location = glGetUniformLocation(program_.id(), name);
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace desktop
