#pragma once
// The desktop backend opened for a frame benchmark: on a virtual display when none is set,
// without sound, at the scene scale QV_BENCH_SCENE_SCALE names (else the backend's own
// choice). When no window can be had the benchmark is skipped with the reason.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/XvfbDisplay.h"

class BenchWindow {
public:
    BenchWindow(benchmark::State& state, int width, int height) : width_(width) {
        if (!display_.ready()) {
            state.SkipWithError(("no display: " + display_.problem()).c_str());
            return;
        }
        desktop::DesktopBackend::Options options;
        options.sound = false;
        if (const char* scale = std::getenv("QV_BENCH_SCENE_SCALE"))
            options.sceneScale = std::strtof(scale, nullptr);
        // A virtual display started without -noreset (xvfb-run's way) resets when its last
        // client leaves, as the benchmark's previous run just did, and turns connections away
        // for a moment: the window is asked for again over a couple of seconds.
        for (int attempt = 0; !backend_.Open("Quenvale bench", width, height, options);
             ++attempt) {
            if (attempt == kOpenAttempts) {
                state.SkipWithError(backend_.error().c_str());
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        open_ = true;
    }
    ~BenchWindow() {
        if (open_) backend_.Close();
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    bool open() const { return open_; }
    desktop::DesktopBackend& backend() { return backend_; }

    // Frames per second over the timed loop, and what the last frame drew.
    void Report(benchmark::State& state) const {
        const desktop::DrawStats& stats = backend_.lastFrame();
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["instances"] = stats.instances;
        state.counters["triangles"] = stats.triangles;
        state.counters["cameras"] = stats.cameras;
        state.counters["scene_scale"] = static_cast<double>(stats.sceneWidth) / width_;
    }

private:
    static constexpr int kOpenAttempts = 20;

    desktop_test::XvfbDisplay display_;
    desktop::DesktopBackend backend_;
    int width_;
    bool open_ = false;
};
