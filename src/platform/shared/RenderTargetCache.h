#pragma once
// Off-screen targets for the host's render textures: a framebuffer with a colour texture and,
// when asked for, a depth buffer. Made on first use, freed by Sweep once the render texture
// is gone. Materials that show a render texture sample the colour texture directly. A target
// may have a spare picture of the same kind, drawn into while the target's own is shown,
// and then swapped in.

#include <memory>
#include <unordered_map>

#include "platform/shared/GlObject.h"

namespace host {
class RenderTexture;
}

namespace desktop {

class RenderTargetCache {
public:
    struct Target {
        std::weak_ptr<host::RenderTexture> source;
        GlFramebuffer framebuffer;
        GlTexture color;
        GlRenderbuffer depth;
        int width = 0;
        int height = 0;
        // The frame a camera last drew into it, by the drawer's count, and that camera.
        long drawnFrame = -2;
        const void* drawnBy = nullptr;
        GlFramebuffer spareFramebuffer;
        GlTexture spareColor;
        GlRenderbuffer spareDepth;
    };

    Target& Get(const std::shared_ptr<host::RenderTexture>& texture);
    // The framebuffer of the target's spare picture, made on first use.
    GLuint Spare(const std::shared_ptr<host::RenderTexture>& texture);
    // Shows the spare picture; the one shown until now becomes the spare.
    void Swap(const std::shared_ptr<host::RenderTexture>& texture);
    // Copies what was drawn into the render texture's picture, for those that ask for it.
    void ReadBack(const std::shared_ptr<host::RenderTexture>& texture);
    void Sweep();

private:
    std::unordered_map<const host::RenderTexture*, Target> targets_;
};

}  // namespace desktop
