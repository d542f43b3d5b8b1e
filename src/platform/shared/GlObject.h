#pragma once
// Move-only owner of one OpenGL object name. The traits say how the name is made and freed;
// the aliases below are the kinds the renderer uses. Objects must be freed while their
// context is current, so every owner lives inside the renderer that owns the context.

#include <utility>

#include "platform/shared/GlHeaders.h"

namespace desktop {

template <class Traits>
class GlObject {
public:
    GlObject() = default;
    static GlObject Make() {
        GlObject o;
        Traits::Create(o.id_);
        return o;
    }
    ~GlObject() { Reset(); }
    GlObject(GlObject&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_ != 0) Traits::Destroy(id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

struct GlBufferTraits {
    static void Create(GLuint& id) { glGenBuffers(1, &id); }
    static void Destroy(GLuint id) { glDeleteBuffers(1, &id); }
};
struct GlVertexArrayTraits {
    static void Create(GLuint& id) { glGenVertexArrays(1, &id); }
    static void Destroy(GLuint id) { glDeleteVertexArrays(1, &id); }
};
struct GlTextureTraits {
    static void Create(GLuint& id) { glGenTextures(1, &id); }
    static void Destroy(GLuint id) { glDeleteTextures(1, &id); }
};
struct GlFramebufferTraits {
    static void Create(GLuint& id) { glGenFramebuffers(1, &id); }
    static void Destroy(GLuint id) { glDeleteFramebuffers(1, &id); }
};
struct GlRenderbufferTraits {
    static void Create(GLuint& id) { glGenRenderbuffers(1, &id); }
    static void Destroy(GLuint id) { glDeleteRenderbuffers(1, &id); }
};
struct GlProgramTraits {
    static void Create(GLuint& id) { id = glCreateProgram(); }
    static void Destroy(GLuint id) { glDeleteProgram(id); }
};

using GlBuffer = GlObject<GlBufferTraits>;
using GlVertexArray = GlObject<GlVertexArrayTraits>;
using GlTexture = GlObject<GlTextureTraits>;
using GlFramebuffer = GlObject<GlFramebufferTraits>;
using GlRenderbuffer = GlObject<GlRenderbufferTraits>;
using GlProgramName = GlObject<GlProgramTraits>;

}  // namespace desktop
