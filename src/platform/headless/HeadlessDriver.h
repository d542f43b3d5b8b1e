#pragma once
// Drives a world without a window: a virtual clock with a fixed frame time and no drawing,
// so every test and scripted run repeats exactly.

#include <functional>

#include "host/World.h"

namespace headless {

class HeadlessDriver {
public:
    explicit HeadlessDriver(host::World& world, float frameTime = 1.0f / 60.0f)
        : world_(world), frameTime_(frameTime) {}

    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    float frameTime() const { return frameTime_; }

    void Step(int frames = 1);
    // Runs whole frames until at least `seconds` of real time have passed.
    void RunSeconds(float seconds);
    // Steps until the condition holds (checked after each frame); false if it never did.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

private:
    host::World& world_;
    float frameTime_;
};

}  // namespace headless
