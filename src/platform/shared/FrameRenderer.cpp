#include "platform/shared/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "host/Interface.h"
#include "host/RenderTexture.h"
#include "host/Texture.h"
#include "host/World.h"
#include "platform/shared/ScreenCover.h"

namespace desktop {

FrameRenderer::FrameRenderer(std::unique_ptr<host::FontSource> font)
    : scene_(shaders_, textures_, targets_, meshes_, placed_),
      ui_(shaders_.uiPictures, shaders_.uiTexts, textures_, std::move(font)) {}

bool FrameRenderer::Build(std::string& error) {
    SetDrawsInSoftware(DrawsInSoftware());
    return shaders_.Build(error);
}

std::string FrameRenderer::ContextDescription() {
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return "OpenGL " + text(GL_VERSION) + ", " + text(GL_RENDERER);
}

void FrameRenderer::SetSceneScale(float scale) {
    sceneScale_ = std::clamp(scale, kMinSceneScale, 1.0f);
}

bool FrameRenderer::DrawsInSoftware() {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name && IsSoftwareRenderer(reinterpret_cast<const char*>(name));
}

bool FrameRenderer::IsSoftwareRenderer(std::string_view name) {
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (name.find(software) != std::string_view::npos) return true;
    return false;
}

void FrameRenderer::SetDrawsInSoftware(bool software) {
    software_ = software;
    scene_.SetSoftware(software);
}

void FrameRenderer::DrawFrame(host::World& world, int width, int height) {
    stats_.Clear();
    const int made = shaders_.variantsMade();
    const int baked = ui_.atlas().bakes();
    const int uploaded = meshes_.uploads();
    const int placed = placed_.placements();
    width_ = width = std::max(width, 1);
    height_ = height = std::max(height, 1);
    auto scaled = [&](int size) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * sceneScale_)));
    };
    stats_.sceneWidth = scaled(width);
    stats_.sceneHeight = scaled(height);
    auto layers = world.Get<host::Interface>().DrawList();
    covered_ = ScreenCover::Trim(layers, width, height);
    stats_.sceneHidden = covered_;
    // Without a camera drawing onto the screen the scene's picture would stay black: the
    // screen is cleared black instead, sparing the picture and its pass over the screen.
    stats_.sceneHidden |= !SceneRenderer::DrawsOnScreen(world);
    if (stats_.sceneHidden) {
        // Nothing of the scene shows: only the cameras drawing into pictures are drawn.
        scene_.SetScreen({0, width, height});
        scene_.DrawCameras(world, stats_, SceneRenderer::Pass::ScreenHidden);
    } else {
        DrawScene(world, width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ui_.Draw(world, layers, width, height, stats_);
    stats_.programsMade = shaders_.variantsMade() - made;
    stats_.glyphsBaked = ui_.atlas().bakes() - baked;
    stats_.meshesUploaded = meshes_.uploads() - uploaded;
    stats_.copiesPlaced = placed_.placements() - placed;
    stats_.drawStatesTried = scene_.statesWarmedUp() - statesTried_;
    statesTried_ = scene_.statesWarmedUp();
    drawn_ = std::chrono::steady_clock::now();
}

void FrameRenderer::DrawScene(host::World& world, int width, int height) {
    // The scene is always drawn into a picture first, so that its edges can be smoothed
    // before it reaches the screen.
    const bool stretched = stats_.sceneWidth != width || stats_.sceneHeight != height;
    const RenderTargetCache::Target& target =
        DrawIntoScenePicture(world, SceneRenderer::Pass::Shown, stats_);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (stretched && software_) {
        // A software renderer pays for each pass over the picture about as much as for the
        // stretch; stretched, the edges come out soft without smoothing them first.
        smoothedPicture_.reset();
        FullScreenPass(shaders_.stretch, target.color.id(), 0, width, height);
    } else if (stretched) {
        // Smoothed at the picture's size, then stretched: smoothing each screen pixel of a
        // stretched picture gives the same edges at several times the cost.
        Resize(smoothedPicture_, stats_.sceneWidth, stats_.sceneHeight, 0);
        const RenderTargetCache::Target& smoothed = targets_.Get(smoothedPicture_);
        FullScreenPass(shaders_.smooth, target.color.id(), smoothed.framebuffer.id(),
                       stats_.sceneWidth, stats_.sceneHeight);
        FullScreenPass(shaders_.stretch, smoothed.color.id(), 0, width, height);
    } else {
        smoothedPicture_.reset();
        FullScreenPass(shaders_.smooth, target.color.id(), 0, width, height);
    }
    glDepthMask(GL_TRUE);
    // Cameras drawn outside a frame draw straight onto the window.
    scene_.SetScreen({0, width, height});
}

void FrameRenderer::MakeScenePicture() {
    if (scenePicture_ && scenePicture_->width() == stats_.sceneWidth &&
        scenePicture_->height() == stats_.sceneHeight)
        return;
    Resize(scenePicture_, stats_.sceneWidth, stats_.sceneHeight, 24);
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.Get(scenePicture_).framebuffer.id());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const RenderTargetCache::Target& FrameRenderer::DrawIntoScenePicture(host::World& world,
                                                                     SceneRenderer::Pass pass,
                                                                     DrawStats& stats) {
    MakeScenePicture();
    const RenderTargetCache::Target& target = targets_.Get(scenePicture_);
    scene_.SetScreen({target.framebuffer.id(), stats_.sceneWidth, stats_.sceneHeight});
    scene_.DrawCameras(world, stats, pass);
    return target;
}

bool FrameRenderer::WarmScene(host::World& world, int frame) {
    using Pass = SceneRenderer::Pass;
    // The pieces in order, each in a frame of its own once the GPU is through the last: a
    // software renderer's own threads are still at the last when the next frame starts.
    static constexpr Pass kPieces[] = {Pass::SeesOnly, Pass::PlacesOnly, Pass::WithoutHooks,
                                       Pass::Shown};
    if (!covered_) return true;
    const bool threeD = SceneRenderer::DrawsOnScreen(world);
    if (frame == 0) {
        warmPieces_ = 0;
        warmed_.Reset();
        // A scene of the interface alone waits only for the GPU to take in what was made
        // ready behind the curtain (its pictures): a browser's first frame of it would
        // otherwise wait in its draws.
        if (!threeD) {
            warmed_ = GlFence::Make();
            return false;
        }
    }
    if (!warmed_.Passed()) return false;
    if (!threeD) return true;
    if (warmPieces_ == std::size(kPieces)) return true;
    // Nothing of it shows, so it is none of this frame's figures.
    DrawStats unseen;
    DrawIntoScenePicture(world, kPieces[warmPieces_++], unseen);
    scene_.SetScreen({0, width_, height_});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    warmed_ = GlFence::Make();
    return false;
}

bool FrameRenderer::PrepareScene(host::World& world, const host::Scene& scene, bool afterSlice) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point until = drawn_ + kLoadWorkPerFrame;
    if (!afterSlice) until = std::max(until, Clock::now() + kLeastPreparing);
    // A program, or a few where the GL compiles them in parallel with the frames: in a
    // browser each costs a good part of a frame otherwise. Then pictures, glyphs, meshes and
    // draw states while the time lasts.
    const int programs = shaders_.parallelCompile() ? kProgramsStartedInParallel : 1;
    preparing_ = "programs";
    if (!scene_.Prepare(world, scene, programs)) return false;
    preparing_ = "pictures";
    if (!ui_.PreparePictures(scene, kPicturePixelsPerFrame, until)) return false;
    preparing_ = "glyphs";
    if (!ui_.PrepareGlyphs(world, scene, kGlyphsPerFrame, until)) return false;
    preparing_ = "meshes";
    if (!scene_.UploadMeshes(scene, kMeshVerticesPerFrame, until)) return false;
    preparing_ = "draw states";
    if (!scene_.WarmUp(world, scene, kDrawStatesPerFrame, until)) return false;
    preparing_ = "";
    return true;
}

void FrameRenderer::SetParallelCompile(bool parallel) {
    shaders_.SetParallelCompile(parallel);
}

void FrameRenderer::Resize(std::shared_ptr<host::RenderTexture>& picture, int width, int height,
                           int depthBits) {
    if (!picture || picture->width() != width || picture->height() != height)
        picture = std::make_shared<host::RenderTexture>(width, height, depthBits);
}

void FrameRenderer::FullScreenPass(GlProgram& program, GLuint picture, GLuint framebuffer,
                                   int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glUniform1i(program.Uniform("uPicture"), 0);
    glUniform2f(program.Uniform("uTexel"), 1.0f / static_cast<float>(stats_.sceneWidth),
                1.0f / static_cast<float>(stats_.sceneHeight));
    if (!emptyVertices_) emptyVertices_ = GlVertexArray::Make();
    glBindVertexArray(emptyVertices_.id());
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
}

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
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const auto channels = static_cast<size_t>(into.channels());
    auto& px = into.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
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
    // Nothing is drawn under the curtain, yet the scene behind it draws its copies again
    // when it lifts: those it placed while warming up are kept.
    if (!covered_) placed_.Sweep();
}

}  // namespace desktop
