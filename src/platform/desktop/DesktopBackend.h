#pragma once
// The windowed front end the game runs on: a GLFW window with an OpenGL 3.3 context (ES 3.0
// on the web), the renderer for the host's render and interface models, and OpenAL sound.
//
//   desktop::DesktopBackend backend;
//   if (!backend.Open("Quenvale", 1280, 720)) { report backend.error(); return 1; }
//   backend.RunFrameLoop(world);   // until the window is closed
//   backend.Close();
//
// While attached to a world it draws the world's cameras (and explicit camera renders), reads
// its screen captures, feeds the mouse, Escape and typed text to its input, keeps the
// screen size current and plays its audio sources.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/desktop/DesktopWindow.h"
#include "platform/shared/DrawStats.h"
#include "platform/shared/ResolutionGovernor.h"
#include "platform/shared/SoundPlayer.h"

namespace host {
class World;
}

namespace desktop {

class FrameRenderer;
class GlyphAtlas;
class WorldPresenter;

class DesktopBackend {
public:
    struct Options {
        std::string fontFile;  // the interface font; empty looks for the CJK font installed
        bool sound = true;
        // The 3D scene's resolution as a fraction of the window's, the interface always at
        // full resolution. 0: full resolution on a graphics card; on a renderer that draws in
        // software, as much of it as keeps frames within 1/60 s (see ResolutionGovernor).
        float sceneScale = 0.0f;
        // One program per kind of surface, told its light counts by uniform, as a browser
        // that cannot compile in parallel gets, instead of one per light count.
        bool oneProgramPerKind = false;
    };

    DesktopBackend();
    ~DesktopBackend();
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // Opens the window; false with a one-line reason in error() (no display, no OpenGL 3.3).
    bool Open(std::string_view title, int width, int height, Options options);
    bool Open(std::string_view title, int width, int height) {
        return Open(title, width, height, Options{});
    }
    const std::string& error() const { return error_; }
    // "OpenGL <version>, <renderer>", once open.
    const std::string& context() const { return context_; }
    bool isOpen() const { return window_.isOpen(); }
    // Detaches, frees the GL and AL objects, closes the window.
    void Close();

    // Runs frames on real time until the window is closed or `onFrame` (after each frame)
    // returns false. Attaches to the world for the while.
    void RunFrameLoop(host::World& world, const std::function<bool()>& onFrame = {});

    // For a caller that runs frames itself (tests, the benchmark). The world must stay alive
    // until Detach (or Close).
    void Attach(host::World& world);
    void Detach();
    // One frame `seconds` after the last: events, the world's frame with drawing, sound, swap.
    void RunFrame(float seconds);
    // Waits until the GL has finished all that was drawn (a benchmark's frames are whole).
    void Finish();

    const DrawStats& lastFrame() const;
    DesktopWindow& window() { return window_; }
    SoundPlayer& sound() { return sound_; }
    GlyphAtlas& font();

private:
    DesktopWindow window_;
    std::unique_ptr<FrameRenderer> renderer_;
    SoundPlayer sound_;
    std::unique_ptr<WorldPresenter> presenter_;
    std::string error_;
    std::string context_;
    bool wantSound_ = true;
    bool governed_ = false;  // the scene's resolution follows the frame time
    ResolutionGovernor governor_;
    DrawStats noStats_;
};

}  // namespace desktop
