/*
 * Draws a frame by clearing the statistics, running every camera through the scene renderer, then
 * painting the interface over the result in framebuffer 0. Scene and interface share one set of
 * shaders and one texture cache, so Build has to succeed before the first draw. ReadScreen copies
 * finished pixels back, and Sweep passes housekeeping on to the four caches.
 */
#include "platform/desktop/FrameRenderer.h"

#include <algorithm>
#include <vector>

#include "host/Texture.h"

namespace desktop {

FrameRenderer::FrameRenderer(std::string fontFile)
    : scene_(shaders_, textures_, targets_, meshes_, placed_),
      ui_(shaders_.ui, textures_, std::move(fontFile)) {}

bool FrameRenderer::Build(std::string& error) {
    return shaders_.Build(error);
}

std::string FrameRenderer::ContextDescription() {
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return "OpenGL " + text(GL_VERSION) + ", " + text(GL_RENDERER);
}

void FrameRenderer::DrawFrame(host::World& world, int width, int height) {
    stats_.Clear();
    scene_.DrawCameras(world, width, height, stats_);
    // Camera drawing may leave another framebuffer bound, and the interface belongs on the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ui_.Draw(world, width, height, stats_);
}

// Adds to stats_ without clearing it, unlike DrawFrame.
void FrameRenderer::DrawCamera(host::World& world, host::Camera& camera) {
    scene_.DrawCamera(world, camera, stats_);
}

void FrameRenderer::ReadScreen(host::Texture& into, int screenWidth, int screenHeight) const {
    const int w = std::min(into.width(), screenWidth);
    const int h = std::min(into.height(), screenHeight);
    if (w <= 0 || h <= 0 || !TextureCache::Whole(into)) return;
    // OpenGL ES reads only RGBA bytes, so read those and keep the channels the picture has.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A larger alignment could pad the rows, while the index below assumes tightly packed ones.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const auto channels = static_cast<size_t>(into.channels());
    auto& px = into.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The two row strides differ: with w = 2 and a 4-wide, 3-channel picture, pixel (1, 1)
            // goes from byte 12 to byte 15.
            const size_t from =
                (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            const size_t to = (static_cast<size_t>(y) * static_cast<size_t>(into.width()) +
                               static_cast<size_t>(x)) *
                              channels;
            std::copy_n(&rgba[from], channels, &px[to]);
        }
}

void FrameRenderer::Sweep() {
    textures_.Sweep();
    targets_.Sweep();
    meshes_.Sweep();
    placed_.Sweep();
}

}  // namespace desktop
