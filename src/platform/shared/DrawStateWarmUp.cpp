/*
 * Draws a triangle into a 4 by 4 target for each combination of program, blending and picture not
 * met before, within a count and a deadline. The combinations drawn are remembered, so calling
 * Draw again with the same list carries on where the last call stopped. GL state is set up by
 * Begin only once there is something to draw, and put back at the end of that call.
 */
#include "platform/shared/DrawStateWarmUp.h"

#include "host/Mesh.h"
#include "host/RenderTexture.h"
#include "platform/shared/GlProgram.h"
#include "platform/shared/RenderTargetCache.h"
#include "platform/shared/SurfaceState.h"

namespace desktop {
namespace {

constexpr int kSize = 4;

}  // namespace

DrawStateWarmUp::DrawStateWarmUp(RenderTargetCache& targets)
    : targets_(targets),
      target_(std::make_shared<host::RenderTexture>(kSize, kSize, 24)),
      read_(std::make_shared<host::RenderTexture>(kSize, kSize, 24)) {}

DrawStateWarmUp::~DrawStateWarmUp() = default;

GLuint DrawStateWarmUp::drawnPicture() {
    return targets_.Get(read_).color.id();
}

void DrawStateWarmUp::Begin() {
    if (triangle_.empty()) {
        // Over the whole picture in clip space, wound both ways so that culling keeps one.
        host::Mesh mesh;
        // The edge from (3, -1) to (-1, 3) passes through (1, 1), so a single triangle covers the
        // whole clip square.
        mesh.positions = {{-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}};
        mesh.normals.assign(3, host::Vec3(0, 0, -1));
        mesh.indices = {0, 1, 2, 0, 2, 1};
        triangle_.Upload(mesh);
        placement_ = GlBuffer::Make();
        const GpuMesh::Instance origin;
        glBindBuffer(GL_ARRAY_BUFFER, placement_.id());
        glBufferData(GL_ARRAY_BUFFER, sizeof(origin), &origin, GL_STATIC_DRAW);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.Get(target_).framebuffer.id());
    glViewport(0, 0, kSize, kSize);
    glDisable(GL_SCISSOR_TEST);
    SurfaceState::Begin(false);
}

bool DrawStateWarmUp::Draw(const std::vector<State>& states, int budget,
                           std::chrono::steady_clock::time_point until) {
    int left = budget;
    bool begun = false;
    bool done = true;
    const host::Mat4 identity(1.0f);
    for (const State& s : states) {
        const auto key = std::make_tuple(s.program->id(), s.blended, s.picture);
        if (drawn_.count(key)) continue;
        // Tested only after known states are skipped, so a call that spends its budget on the last
        // new state still returns true. With a budget of 4 and 5 new states, time permitting, the
        // first call draws 4 and returns false, the next draws the fifth and returns true.
        if (left == 0 || std::chrono::steady_clock::now() >= until) {
            done = false;
            break;
        }
        if (!begun) Begin();
        begun = true;
        s.program->Use();
        // The corners are given in clip space already, so the view leaves them as they are.
        glUniformMatrix4fv(s.program->Uniform("uViewProjection"), 1, GL_FALSE, &identity[0][0]);
        glUniform1f(s.program->Uniform("uLength"), 1.0f);
        SurfaceState::SetBlended(s.blended);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.picture);
        triangle_.DrawInstanced(placement_.id(), 0, 1);
        drawn_.insert(key);
        --left;
    }
    // When every state was known or no time was left, Begin did not run and there is no state to
    // put back.
    if (begun) {
        SurfaceState::End();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    return done;
}

}  // namespace desktop
