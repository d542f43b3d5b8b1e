#pragma once
// The browser front end: a WebGL 2 context on the page's canvas, drawn by the renderer the
// desktop uses, touch (and a mouse) as the pointer, Escape and the browser's back as the
// back key, OpenAL sound on Web Audio from the first touch on, and the browser's frame loop.
//
//   web::WebBackend backend;
//   if (!backend.Open(error)) { show error; return; }
//   backend.Run(world, onFrame);   // returns at once; frames run on the browser's clock
//
// The canvas fills its page box; the drawing surface follows the device's pixel ratio within
// a pixel budget (CanvasSizing).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/shared/SoundPlayer.h"
#include "platform/shared/WindowEvent.h"
#include "platform/web/CanvasSizing.h"
#include "platform/web/TouchTracker.h"
#include "platform/web/WebTextField.h"

namespace host {
class World;
}

namespace desktop {
class FrameRenderer;
class WorldPresenter;
}  // namespace desktop

namespace web {

class WebBackend {
public:
    // After each frame: the frame's own work in milliseconds (up to the return of its last GL
    // call) and the time since the page's navigation.
    using FrameHook = std::function<void(double workMs, double sinceNavigationMs)>;

    static constexpr const char* kCanvas = "#canvas";

    WebBackend();
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // Makes the WebGL 2 context and compiles the shaders; false with the reason otherwise.
    bool Open(std::string& error);
    // Starts the browser's frame loop on the world, which must outlive the page.
    void Run(host::World& world, FrameHook onFrame);

    // Fed by the page's event callbacks.
    void Touches(int eventType, const std::vector<TouchTracker::Touch>& changed);
    void Mouse(int eventType, host::Vec2 pixels);
    void BackKey();
    // What the renderer last prepared for a scene being built, if anything (see
    // FrameRenderer::preparing), for the frame report.
    const char* preparing() const;
    // CSS pixels from the canvas's top-left corner to drawing pixels from its bottom-left.
    host::Vec2 ToPixels(double cssX, double cssY) const;

private:
    static void Frame(void* self);
    void RunFrame();
    void Resize();
    void StartSound();

    std::unique_ptr<desktop::FrameRenderer> renderer_;
    desktop::SoundPlayer sound_;
    std::unique_ptr<desktop::WorldPresenter> presenter_;
    host::World* world_ = nullptr;
    FrameHook onFrame_;
    TouchTracker touches_;
    bool mouseDown_ = false;
    WebTextField textField_;
    std::vector<desktop::WindowEvent> events_;
    CanvasSizing size_;
    double cssWidth_ = 1.0, cssHeight_ = 1.0;
    double lastFrameMs_ = 0.0;
    int context_ = 0;
};

}  // namespace web
