#pragma once
// Everything drawn in a frame, on the context the window made current: the cameras' 3D
// pictures, then the interface over them; and reading the drawn screen back for captures.
// Owns every GL object of the backend, so destroying it frees them while the context lives.
//
// The 3D scene may be drawn at a fraction of the screen's resolution and stretched over it,
// the interface still drawn at full resolution on top: a software renderer spends most of a
// frame on pixels.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/shared/DrawStats.h"
#include "platform/shared/GlFence.h"
#include "platform/shared/MeshCache.h"
#include "platform/shared/PlacedCopies.h"
#include "platform/shared/RenderTargetCache.h"
#include "platform/shared/SceneRenderer.h"
#include "platform/shared/ShaderLibrary.h"
#include "platform/shared/TextureCache.h"
#include "platform/shared/UiRenderer.h"

namespace host {
class Camera;
class RenderTexture;
class Scene;
class Texture;
class World;
}  // namespace host

namespace desktop {

class FrameRenderer {
public:
    // `font` offers the interface font, read on first use.
    explicit FrameRenderer(std::unique_ptr<host::FontSource> font);

    // Compiles the shaders; false with the reason when the GL cannot run them.
    bool Build(std::string& error);
    // "OpenGL <version>, <renderer>" of the current context.
    static std::string ContextDescription();

    // The 3D scene's resolution as a fraction of the screen's, in [kMinSceneScale, 1].
    static constexpr float kMinSceneScale = 0.25f;
    // A frame's work on a scene being built behind the curtain, its slice and then the
    // preparing, from the end of the frame's drawing: the preparing begins no piece of work
    // after that (a slow slice leaves it less, or nothing). A frame without a slice prepares
    // for kLeastPreparing at least, so the load always goes on.
    static constexpr std::chrono::microseconds kLoadWorkPerFrame{3000};
    static constexpr std::chrono::microseconds kLeastPreparing{1000};
    // At most as many glyphs baked and pictures' pixels painted a frame for a scene being
    // built (a glyph costs half a millisecond or more in a browser, a picture of 256 x 256
    // pixels a few), and programs started a frame where the GL compiles them in parallel.
    // Pictures are painted a band of rows at a time; each is handed to the GL once whole.
    static constexpr int kGlyphsPerFrame = 8;
    static constexpr int kPicturePixelsPerFrame = 256 * 256;
    static constexpr int kProgramsStartedInParallel = 4;
    // Mesh vertices uploaded a frame for a scene being built (one mesh at least): a browser
    // checks and copies each buffer it is handed, so a large mesh costs a good part of a frame.
    static constexpr size_t kMeshVerticesPerFrame = 8192;
    // Ways of drawing a surface tried out a frame for a scene being built (see DrawStateWarmUp).
    static constexpr int kDrawStatesPerFrame = 2;
    // Whether the GL compiles programs in parallel with the frames (a browser's may).
    void SetParallelCompile(bool parallel);
    // One program per kind of surface, all made by Build (see ShaderLibrary); set before it.
    void SetOneProgramPerKind(bool one) { shaders_.SetOneProgramPerKind(one); }
    void SetSceneScale(float scale);
    float sceneScale() const { return sceneScale_; }
    // Whether the current context draws in software (llvmpipe and its kin), by the name it
    // gives; a browser hides the name behind its own, and says it to the web backend only.
    static bool DrawsInSoftware();
    static bool IsSoftwareRenderer(std::string_view name);
    // Takes the cheaper paths a renderer drawing in software needs (see SceneRenderer).
    void SetDrawsInSoftware(bool software);
    // Waits for the current context to finish drawing.
    static void Finish() { glFinish(); }

    void DrawFrame(host::World& world, int width, int height);
    void DrawCamera(host::World& world, host::Camera& camera);
    // Makes some of the programs, pictures, glyphs, meshes and draw states a scene being built
    // will draw with, within the frame's share (kLoadWorkPerFrame), `afterSlice` when the
    // frame ran one of its slices; true when none is left.
    bool PrepareScene(host::World& world, const host::Scene& scene, bool afterSlice);
    // Makes ready, behind the curtain over a scene that has just come to life, what its first
    // frames on screen would otherwise do first, a piece a frame: the scene's picture at its
    // size, and what each camera sees (its renderers placed and bounded, without the objects'
    // pre-draw hooks); each camera's placed copies; the cameras drawn into the picture, still
    // without the hooks (their first draws); then with them (a mirror's camera, picture and
    // copies), each once the GPU has finished the last. `frame` 0 starts anew. True once done,
    // at once when the scene shows already, or once the GPU has finished what came before
    // when nothing draws onto the screen.
    bool WarmScene(host::World& world, int frame);
    // What the last PrepareScene worked on ("programs", "pictures", "glyphs", "meshes",
    // "draw states"), or empty when it found nothing left to do.
    const char* preparing() const { return preparing_; }
    // The last drawn screen into the picture, from its bottom-left corner; the part of the
    // picture beyond the screen keeps its pixels.
    void ReadScreen(host::Texture& into, int screenWidth, int screenHeight) const;
    // Frees GPU copies of meshes, pictures and targets that are gone, and placed copies no
    // camera drew this frame, unless the interface covered the screen.
    void Sweep();

    const DrawStats& stats() const { return stats_; }
    GlyphAtlas& font() { return ui_.atlas(); }

private:
    // The cameras' pictures, smoothed and stretched onto the screen.
    void DrawScene(host::World& world, int width, int height);
    // Makes the picture the cameras draw the scene into at this frame's scene size, unless it
    // is already, and clears a new one at once.
    void MakeScenePicture();
    // The cameras of the pass drawn into the scene's picture.
    const RenderTargetCache::Target& DrawIntoScenePicture(host::World& world,
                                                          SceneRenderer::Pass pass,
                                                          DrawStats& stats);
    // Makes `picture` this size unless it is already.
    static void Resize(std::shared_ptr<host::RenderTexture>& picture, int width, int height,
                       int depthBits);
    // Draws `program` over the whole of `framebuffer`, reading `picture`.
    void FullScreenPass(GlProgram& program, GLuint picture, GLuint framebuffer, int width,
                        int height);

    ShaderLibrary shaders_;
    TextureCache textures_;
    RenderTargetCache targets_;
    MeshCache meshes_;
    PlacedCopies placed_;
    SceneRenderer scene_;
    UiRenderer ui_;
    DrawStats stats_;
    const char* preparing_ = "";
    // When the last frame's drawing ended: the frame's work on a load is counted from there.
    std::chrono::steady_clock::time_point drawn_;
    // Whether this frame's interface covers the whole screen, and the screen's size.
    bool covered_ = false;
    int width_ = 1;
    int height_ = 1;
    // What the next WarmScene does.
    size_t warmPieces_ = 0;  // of WarmScene's, done
    // After the last piece's work: the next waits until the GPU is through it.
    GlFence warmed_;
    int statesTried_ = 0;  // by the end of the last frame
    float sceneScale_ = 1.0f;
    // The picture the scene is drawn into, at the scene's share of the screen.
    std::shared_ptr<host::RenderTexture> scenePicture_;
    // The scene's picture smoothed, when it is to be stretched over a larger screen.
    std::shared_ptr<host::RenderTexture> smoothedPicture_;
    bool software_ = false;
    // The full-screen passes make their corners from the vertex number, but the GL wants a
    // vertex array bound.
    GlVertexArray emptyVertices_;
};

}  // namespace desktop
