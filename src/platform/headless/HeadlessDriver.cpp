#include "platform/headless/HeadlessDriver.h"

#include <cmath>

namespace headless {

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_.RunFrame(frameTime_);
}

void HeadlessDriver::RunSeconds(float seconds) {
    Step(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f)));
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        world_.RunFrame(frameTime_);
    }
    return condition();
}

}  // namespace headless
