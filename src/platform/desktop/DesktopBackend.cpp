#include "platform/desktop/DesktopBackend.h"

#include <chrono>
#include <thread>

#include "host/World.h"
#include "platform/desktop/FontLocator.h"
#include "platform/desktop/StderrCapture.h"
#include "platform/shared/FrameRenderer.h"
#include "platform/shared/WorldPresenter.h"

namespace desktop {

DesktopBackend::DesktopBackend() = default;

DesktopBackend::~DesktopBackend() {
    Close();
}

bool DesktopBackend::Open(std::string_view title, int width, int height, Options options) {
    Close();
    error_.clear();
    if (!window_.Open(title, width, height, error_)) return false;
    context_ = FrameRenderer::ContextDescription();
    renderer_ = std::make_unique<FrameRenderer>(std::make_unique<FontLocator>(options.fontFile));
    renderer_->SetOneProgramPerKind(options.oneProgramPerKind);
    std::string error;
    if (!renderer_->Build(error)) {
        error_ = "the OpenGL driver cannot run the game's shaders: " + error;
        Close();
        return false;
    }
    wantSound_ = options.sound;
    governor_ = ResolutionGovernor{};
    governed_ = options.sceneScale <= 0.0f && FrameRenderer::DrawsInSoftware();
    renderer_->SetSceneScale(options.sceneScale > 0.0f ? options.sceneScale
                             : governed_               ? governor_.scale()
                                                       : 1.0f);
    return true;
}

void DesktopBackend::Close() {
    Detach();
    sound_.Close();
    // GL objects go while their context is still current.
    renderer_.reset();
    window_.Close();
}

void DesktopBackend::Attach(host::World& world) {
    if (presenter_ && &presenter_->world() == &world) return;
    Detach();
    if (!renderer_) return;
    if (wantSound_ && sound_.silent()) {
        // Without a sound card the sound libraries say so on standard error, line after line;
        // those lines belong in the log with the rest of the diagnostics.
        StderrCapture libraries;
        sound_.Open(world.log());
        for (const std::string& line : libraries.Finish()) world.log().Write(line);
    }
    presenter_ = std::make_unique<WorldPresenter>(world, *renderer_, sound_, window_.pixelWidth(),
                                                  window_.pixelHeight());
}

void DesktopBackend::Detach() {
    presenter_.reset();
}

void DesktopBackend::RunFrame(float seconds) {
    if (!presenter_) return;
    const auto start = std::chrono::steady_clock::now();
    window_.PollEvents();
    presenter_->RunFrame(seconds, window_.TakeEvents(), window_.pixelWidth(),
                         window_.pixelHeight());
    // A software renderer has finished the frame's pixels when the swap returns.
    window_.SwapBuffers();
    // A frame that drew no scene says nothing of what the scene's pixels cost.
    if (governed_ && !renderer_->stats().sceneHidden) {
        const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;
        renderer_->SetSceneScale(governor_.Record(took.count()));
    }
    // A scene that came to life in this frame shows from the next.
    if (governed_) renderer_->SetSceneScale(governor_.Enter(presenter_->world().activeSceneName()));
}

void DesktopBackend::RunFrameLoop(host::World& world, const std::function<bool()>& onFrame) {
    if (!renderer_) return;
    Attach(world);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    float step = 1.0f / 60.0f;
    while (!window_.closeRequested()) {
        const auto start = Clock::now();
        RunFrame(step);
        if (onFrame && !onFrame()) break;
        // Vsync paces the loop on a real display; a target frame rate caps it where there is
        // none (a virtual display) or where the game asks for less.
        const int target = world.time().targetFrameRate();
        if (target > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / target);
            const auto spent = Clock::now() - start;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
        const auto now = Clock::now();
        step = std::chrono::duration<float>(now - last).count();
        last = now;
    }
    Detach();
}

void DesktopBackend::Finish() {
    if (renderer_) FrameRenderer::Finish();
}

const DrawStats& DesktopBackend::lastFrame() const {
    return renderer_ ? renderer_->stats() : noStats_;
}

GlyphAtlas& DesktopBackend::font() {
    return renderer_->font();
}

}  // namespace desktop
