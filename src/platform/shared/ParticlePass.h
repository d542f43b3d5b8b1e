#pragma once
// Draws the particles of the effects a camera sees as camera-facing squares, one instanced
// draw per effect, blended over the surfaces without writing depth.

#include <functional>
#include <vector>

#include "host/Math.h"
#include "platform/shared/DrawStats.h"
#include "platform/shared/GlObject.h"

namespace host {
class Material;
class ParticleEffect;
}  // namespace host

namespace desktop {

struct CameraView;
class GlProgram;

class ParticlePass {
public:
    // The picture an effect's material shows, white for none.
    using PictureOf = std::function<GLuint(const host::Material* material)>;

    void Draw(const CameraView& view, const std::vector<host::ParticleEffect*>& effects,
              GlProgram& program, const PictureOf& pictureOf, DrawStats& stats);

private:
    struct Run {
        const host::ParticleEffect* effect;
        size_t first;
        GLsizei count;
    };
    void Upload();

    std::vector<Run> runs_;
    std::vector<const host::ParticleEffect*> sorted_;
    // Per particle: position and size, then colour.
    std::vector<host::Vec4> data_;
    GlVertexArray vao_;
    GlBuffer corners_;
    GlBuffer buffer_;
    size_t capacity_ = 0;
};

}  // namespace desktop
