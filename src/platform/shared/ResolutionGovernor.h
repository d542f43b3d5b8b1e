#pragma once
// Picks the resolution the 3D scene is drawn at from how long frames take, for a renderer
// that draws in software, where frames cost in proportion to their pixels: a step down after
// frames that ran over the budget of a 60 Hz frame, a step back up after frames with plenty
// to spare, never below half the screen's resolution (the interface stays at full
// resolution whatever the scene's) and never quite at full: a scene drawn at the screen's size
// is smoothed in a pass of its own, which costs a software renderer far more than stretching
// a slightly smaller picture, whose edges come out as soft. Frames are judged a few at a time, so
// that one slow frame (a shader built, a picture uploaded) changes nothing much and each step shows
// its effect before the next.
//
// Each scene keeps the scale it earned: a scene shown for the first time starts at the lowest
// and earns a larger one, one shown before starts where it was left. Started at the scale a
// light scene (a menu) had earned, a heavy scene's first frames would run far over budget
// until the steps down caught up.
//
//   const float scale = governor.Record(secondsTheFrameTook);
//   const float scale = governor.Enter(sceneNowShown);

#include <map>
#include <string>

namespace desktop {

class ResolutionGovernor {
public:
    static constexpr float kBudgetSeconds = 1.0f / 60.0f;
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 0.9f;
    static constexpr float kStep = 0.1f;
    static constexpr int kFramesJudged = 5;
    // Frames this much under the budget leave room for a larger picture.
    static constexpr float kRoom = 0.7f;

    // Takes how long the last frame took; returns the scale to draw the next one at.
    float Record(float frameSeconds);
    // Takes the scene the next frame shows; returns the scale to draw it at.
    float Enter(const std::string& scene);
    float scale() const { return scale_; }

private:
    float scale_ = kMaxScale;
    std::string scene_;
    std::map<std::string, float> left_;  // the scale each scene had when it was left
    float seconds_ = 0.0f;
    int frames_ = 0;
};

}  // namespace desktop
