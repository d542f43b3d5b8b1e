#pragma once
// Drives a world without a window: a virtual clock with a fixed frame time and no drawing,
// so every test and scripted run repeats exactly. Pointer, back-key and keyboard input is
// injected as a script of frames: each call lands in the next frame to run (a drag in the
// frames from there on), in the order the calls were made; the input then gives every press
// and release a frame of its own.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Input.h"
#include "host/Math.h"
#include "host/World.h"

namespace headless {

class HeadlessDriver {
public:
    explicit HeadlessDriver(host::World& world, float frameTime = 1.0f / 60.0f)
        : world_(world), frameTime_(frameTime) {}

    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    // Runs each frame through `frame` instead of the bare world: a window's frame, which also
    // draws, so a script can drive the game on screen.
    void RunFramesWith(std::function<void(float seconds)> frame) { frame_ = std::move(frame); }
    float frameTime() const { return frameTime_; }

    void Step(int frames = 1);
    // Runs whole frames until at least `seconds` of real time have passed.
    void RunSeconds(float seconds);
    // Steps until the condition holds (checked after each frame); false if it never did.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    // Pointer positions are pixels from the bottom-left corner.
    void PointerDown(host::Vec2 position);
    void PointerMove(host::Vec2 position);
    void PointerUp(host::Vec2 position);
    // Down and up: the next frame goes down, the one after goes up.
    void Tap(host::Vec2 position);
    // Down at `from` in the next frame, then `frames` frames of moves in equal steps ending at
    // `to`, then up at `to` in the frame after.
    void Drag(host::Vec2 from, host::Vec2 to, int frames);
    void BackKey();
    // UTF-8; host::Input::kBackspace deletes.
    void TypeText(std::string_view utf8);

private:
    using Feed = std::function<void(host::Input&)>;
    // Adds to the `frame`-th frame from now (0 = the next one).
    void At(size_t frame, Feed feed);
    void RunFrame();

    host::World& world_;
    float frameTime_;
    std::deque<std::vector<Feed>> script_;
    std::function<void(float)> frame_;
};

}  // namespace headless
