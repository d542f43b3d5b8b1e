#include "platform/shared/ResolutionGovernor.h"

#include <algorithm>

namespace desktop {

float ResolutionGovernor::Record(float frameSeconds) {
    seconds_ += std::max(frameSeconds, 0.0f);
    if (++frames_ < kFramesJudged) return scale_;
    const float average = seconds_ / static_cast<float>(frames_);
    seconds_ = 0.0f;
    frames_ = 0;
    if (average > kBudgetSeconds)
        scale_ = std::max(kMinScale, scale_ - kStep);
    else if (average < kBudgetSeconds * kRoom)
        scale_ = std::min(1.0f, scale_ + kStep);
    return scale_;
}

}  // namespace desktop
