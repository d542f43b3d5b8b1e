/*
 * Draws particle effects as quads, four corners instanced once per particle. Draw sorts the
 * effects by material, packs the particles of the visible ones into one array and notes a run for
 * each stretch that shares a material; Upload sends the array, then each run becomes one draw
 * call. Upload leaves the vertex array and particle buffer bound, and the attribute pointers set
 * for each run depend on that.
 */
#include "platform/shared/ParticlePass.h"

#include <algorithm>

#include "host/Material.h"
#include "host/ParticleEffect.h"
#include "host/SceneObject.h"
#include "platform/shared/GlProgram.h"
#include "platform/shared/MaterialValues.h"
#include "platform/shared/SceneView.h"

namespace desktop {

void ParticlePass::Draw(const CameraView& view, const std::vector<host::ParticleEffect*>& effects,
                        GlProgram& program, const PictureOf& pictureOf, DrawStats& stats) {
    runs_.clear();
    data_.clear();
    // Effects that share a material are drawn in one call: every cut drops an effect of its
    // own, and a draw call per effect costs more than its few particles.
    sorted_.assign(effects.begin(), effects.end());
    // Ordering by address only serves to put equal materials side by side; the stable sort keeps
    // the given order within a material.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const host::ParticleEffect* a, const host::ParticleEffect* b) {
                         return a->material.get() < b->material.get();
                     });
    for (const host::ParticleEffect* e : sorted_) {
        if (!e->isActiveAndEnabled() || e->particles().empty()) continue;
        // An effect on layer 5 is drawn when bit 5 of the mask (value 32) is set.
        if (((view.mask >> e->object().layer()) & 1) == 0) continue;
        const auto count = static_cast<GLsizei>(e->particles().size());
        // A particle takes two vectors, hence the halving below. Effects of 10 and 5 particles
        // sharing a material, then one of 4 with another, give runs starting at 0 and 15 with
        // counts 15 and 4.
        if (!runs_.empty() && runs_.back().effect->material == e->material)
            runs_.back().count += count;
        else
            runs_.push_back({e, data_.size() / 2, count});
        for (const auto& p : e->particles()) {
            data_.emplace_back(p.position, p.size);
            data_.push_back(p.color);
        }
    }
    if (runs_.empty()) return;
    Upload();

    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(program.Uniform("uCameraRight"), 1, &view.right[0]);
    glUniform3fv(program.Uniform("uCameraUp"), 1, &view.up[0]);
    glUniform1i(program.Uniform("uMainTex"), 0);
    glEnable(GL_DEPTH_TEST);
    // Particles are tested against the depth already drawn but write none, so they do not cut one
    // another out.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: a particle of alpha 0.5
    // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : runs_) {
        const host::Material* m = run.effect->material.get();
        const host::Vec4 color = m ? ColorOr(*m, "_Color", kWhite) : kWhite;
        const bool textured = m && m->GetTexture("_MainTex") != nullptr;
        glUniform4fv(program.Uniform("uColor"), 1, &color[0]);
        glUniform1f(program.Uniform("uTextured"), textured ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, pictureOf(textured ? m : nullptr));
        // Instances count from 0 in each call, so the pointers move instead: a run starting at
        // particle 15 reads from byte 480.
        const size_t base = run.first * 2 * sizeof(host::Vec4);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(host::Vec4), BufferOffset(base));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(host::Vec4),
                              BufferOffset(base + sizeof(host::Vec4)));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, run.count);
        ++stats.drawCalls;
        stats.triangles += 2 * run.count;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void ParticlePass::Upload() {
    if (!vao_) {
        vao_ = GlVertexArray::Make();
        corners_ = GlBuffer::Make();
        buffer_ = GlBuffer::Make();
        const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
        glBindVertexArray(vao_.id());
        glBindBuffer(GL_ARRAY_BUFFER, corners_.id());
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribDivisor(1, 1);
        glEnableVertexAttribArray(2);
        glVertexAttribDivisor(2, 1);
    }
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    const size_t bytes = data_.size() * sizeof(host::Vec4);
    // A fresh store each time, so the GL need not wait for draws still reading the old one.
    capacity_ = std::max(capacity_, bytes);
    // The store has the largest size needed so far: after 100 particles (3200 bytes), 40 still
    // allocate 3200 and fill 1280.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data_.data());
}

}  // namespace desktop
