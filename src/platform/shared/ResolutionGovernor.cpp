/*
 * Averages frame times over a short run and moves the scale one step at a time, remembering a
 * scale per scene.
 */
#include "platform/shared/ResolutionGovernor.h"

#include <algorithm>

namespace desktop {

float ResolutionGovernor::Record(float frameSeconds) {
    seconds_ += std::max(frameSeconds, 0.0f);
    if (++frames_ < kFramesJudged) return scale_;
    const float average = seconds_ / static_cast<float>(frames_);
    seconds_ = 0.0f;
    frames_ = 0;
    // Five frames averaging 20 ms take 0.9 to 0.8; under about 11.7 ms the scale climbs, and
    // between that and 16.7 ms it stays.
    if (average > kBudgetSeconds)
        scale_ = std::max(kMinScale, scale_ - kStep);
    else if (average < kBudgetSeconds * kRoom)
        scale_ = std::min(kMaxScale, scale_ + kStep);
    return scale_;
}

float ResolutionGovernor::Enter(const std::string& scene) {
    if (scene == scene_) return scale_;
    if (!scene_.empty()) left_[scene_] = scale_;
    scene_ = scene;
    const auto it = left_.find(scene);
    scale_ = it != left_.end() ? it->second : kMinScale;
    // The frames judged so far were another scene's.
    seconds_ = 0.0f;
    frames_ = 0;
    return scale_;
}

}  // namespace desktop
