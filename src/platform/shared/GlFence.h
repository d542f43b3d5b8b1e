#pragma once
// Move-only owner of one GL fence: a mark in the GL's stream of work that can be asked, without
// waiting, whether the GPU has finished everything before it.

#include <utility>

#include "platform/shared/GlHeaders.h"

namespace desktop {

class GlFence {
public:
    GlFence() = default;
    // A fence after all the work handed to the GL so far.
    static GlFence Make() {
        GlFence f;
        f.sync_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        return f;
    }
    ~GlFence() { Reset(); }
    GlFence(GlFence&& other) noexcept : sync_(std::exchange(other.sync_, nullptr)) {}
    GlFence& operator=(GlFence&& other) noexcept {
        if (this != &other) {
            Reset();
            sync_ = std::exchange(other.sync_, nullptr);
        }
        return *this;
    }
    GlFence(const GlFence&) = delete;
    GlFence& operator=(const GlFence&) = delete;

    // Whether the GPU has finished the work before the fence; an empty fence, or one the GL
    // cannot tell about, counts as passed.
    bool Passed() const {
        return !sync_ || glClientWaitSync(sync_, 0, 0) != GL_TIMEOUT_EXPIRED;
    }
    void Reset() {
        if (sync_) glDeleteSync(sync_);
        sync_ = nullptr;
    }

private:
    GLsync sync_ = nullptr;
};

}  // namespace desktop
