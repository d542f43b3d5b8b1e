#include "platform/web/WebBackend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host/World.h"
#include "platform/shared/FrameRenderer.h"
#include "platform/shared/WorldPresenter.h"
#include "platform/web/PackedFontSource.h"
#include "platform/web/StartupMarks.h"

namespace web {

namespace {

// The name of what really draws: WebGL gives its own name for GL_RENDERER and tells the real
// one only through this extension, where the browser offers it.
EM_JS(char*, UnmaskedRenderer, (), {
    var info = GLctx.getExtension("WEBGL_debug_renderer_info");
    return stringToNewUTF8((info && GLctx.getParameter(info.UNMASKED_RENDERER_WEBGL)) || "");
});

// A browser drawing in software draws the 3D scene at half the resolution, as the desktop's
// software renderer ends up doing: its frames cost in proportion to their pixels.
constexpr float kSoftwareSceneScale = 0.5f;

WebBackend& From(void* user) {
    return *static_cast<WebBackend*>(user);
}

std::vector<TouchTracker::Touch> ChangedTouches(const WebBackend& backend,
                                                const EmscriptenTouchEvent& e) {
    std::vector<TouchTracker::Touch> out;
    const int n = std::min(e.numTouches, 32);
    for (int i = 0; i < n; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        if (t.isChanged)
            out.push_back({t.identifier, backend.ToPixels(static_cast<double>(t.targetX),
                                                          static_cast<double>(t.targetY))});
    }
    return out;
}

// Returning true keeps the browser from scrolling, zooming, and sending the mouse events it
// would otherwise make up after a touch (a second press for every tap).
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    From(user).Touches(type, ChangedTouches(From(user), *e));
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    From(user).Mouse(type, From(user).ToPixels(static_cast<double>(e->targetX),
                                               static_cast<double>(e->targetY)));
    return EM_TRUE;
}

// Only Escape is taken: every other key belongs to the page's text field.
EM_BOOL OnKey(int /*type*/, const EmscriptenKeyboardEvent* e, void* user) {
    if (std::strcmp(e->key, "Escape") != 0 || e->repeat) return EM_FALSE;
    From(user).BackKey();
    return EM_TRUE;
}

}  // namespace

WebBackend::WebBackend() = default;

WebBackend::~WebBackend() {
    presenter_.reset();
    sound_.Close();
    renderer_.reset();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebBackend::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context_ <= 0) {
        error = "this browser cannot draw WebGL 2";
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    MarkStartupStep("context");
    renderer_ = std::make_unique<desktop::FrameRenderer>(std::make_unique<PackedFontSource>());
    // Programs for a scene behind the loading curtain then compile while frames go on.
    // Without it, each program made after start-up would stop a frame for the whole of its
    // link, so one program per kind is made at start-up instead.
    const bool parallel =
        emscripten_webgl_enable_extension(context_, "KHR_parallel_shader_compile") == EM_TRUE;
    renderer_->SetParallelCompile(parallel);
    renderer_->SetOneProgramPerKind(!parallel);
    if (!renderer_->Build(error)) {
        error = "the browser's WebGL cannot run the game's shaders: " + error;
        return false;
    }
    char* drawnBy = UnmaskedRenderer();
    if (desktop::FrameRenderer::IsSoftwareRenderer(drawnBy)) {
        renderer_->SetDrawsInSoftware(true);
        renderer_->SetSceneScale(kSoftwareSceneScale);
    }
    std::free(drawnBy);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, &OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, &OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, &OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, &OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &OnMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, &OnMouse);
    // A release outside the canvas still ends the stroke.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, &OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, &OnKey);
    Resize();
    return true;
}

void WebBackend::Run(host::World& world, FrameHook onFrame) {
    world_ = &world;
    onFrame_ = std::move(onFrame);
    presenter_ = std::make_unique<desktop::WorldPresenter>(world, *renderer_, sound_,
                                                           size_.width, size_.height);
    lastFrameMs_ = emscripten_get_now();
    // Paced by the browser's animation frames; the call does not return, so what the caller
    // keeps on its stack stays alive for the page's life.
    emscripten_set_main_loop_arg(&WebBackend::Frame, this, 0, EM_TRUE);
}

const char* WebBackend::preparing() const {
    return renderer_ ? renderer_->preparing() : "";
}

void WebBackend::Frame(void* self) {
    From(self).RunFrame();
}

void WebBackend::RunFrame() {
    if (!presenter_) return;
    const double start = emscripten_get_now();
    // A tab in the background gets no frames; the game resumes where it was, not leaps on.
    const float seconds =
        static_cast<float>(std::clamp((start - lastFrameMs_) / 1000.0, 0.0, 0.1));
    lastFrameMs_ = start;
    Resize();
    std::vector<desktop::WindowEvent> events;
    events.swap(events_);
    presenter_->RunFrame(seconds, events, size_.width, size_.height);
    textField_.Sync(*world_, size_.pixelsPerCssPixel);
    const double end = emscripten_get_now();
    if (onFrame_) onFrame_(end - start, end);
}

void WebBackend::Resize() {
    double w = 1.0, h = 1.0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    if (w == cssWidth_ && h == cssHeight_ && size_.width > 1) return;
    cssWidth_ = w;
    cssHeight_ = h;
    size_ = CanvasSizing::For(w, h, emscripten_get_device_pixel_ratio());
    emscripten_set_canvas_element_size(kCanvas, size_.width, size_.height);
}

host::Vec2 WebBackend::ToPixels(double cssX, double cssY) const {
    const double k = size_.pixelsPerCssPixel;
    return {static_cast<float>(cssX * k), static_cast<float>(size_.height - cssY * k)};
}

void WebBackend::StartSound() {
    // Browsers let a page's audio start only from a touch or a click; before it, silence.
    if (world_ && sound_.silent()) sound_.Open(world_->log());
}

void WebBackend::Touches(int eventType, const std::vector<TouchTracker::Touch>& changed) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            touches_.Start(changed, events_);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            touches_.Move(changed, events_);
            break;
        default: {
            const bool wasTracking = touches_.tracking();
            touches_.End(changed, events_);
            if (wasTracking && !touches_.tracking()) {
                StartSound();
                if (world_ && !events_.empty())
                    textField_.TouchedAt(*world_, events_.back().position,
                                         size_.pixelsPerCssPixel);
            }
            break;
        }
    }
}

void WebBackend::Mouse(int eventType, host::Vec2 pixels) {
    using Kind = desktop::WindowEvent::Kind;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        mouseDown_ = true;
        StartSound();
        events_.push_back({Kind::PointerDown, pixels, {}});
    } else if (eventType == EMSCRIPTEN_EVENT_MOUSEUP) {
        if (!mouseDown_) return;
        mouseDown_ = false;
        events_.push_back({Kind::PointerUp, pixels, {}});
        if (world_) textField_.TouchedAt(*world_, pixels, size_.pixelsPerCssPixel);
    } else {
        events_.push_back({Kind::PointerMove, pixels, {}});
    }
}

void WebBackend::BackKey() {
    events_.push_back({desktop::WindowEvent::Kind::BackKey, {}, {}});
}

}  // namespace web
