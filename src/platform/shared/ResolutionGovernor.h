#pragma once
// Picks the resolution the 3D scene is drawn at from how long frames take, for a renderer
// that draws in software, where frames cost in proportion to their pixels: a step down after
// frames that ran over the budget of a 60 Hz frame, a step back up after frames with plenty
// to spare, never below half the screen's resolution (the interface stays at full
// resolution whatever the scene's). Frames are judged a few at a time, so that one slow frame
// (a shader built, a picture uploaded) changes nothing much and each step shows its effect
// before the next.
//
//   const float scale = governor.Record(secondsTheFrameTook);

namespace desktop {

class ResolutionGovernor {
public:
    static constexpr float kBudgetSeconds = 1.0f / 60.0f;
    static constexpr float kMinScale = 0.5f;
    static constexpr float kStep = 0.1f;
    static constexpr int kFramesJudged = 5;
    // Frames this much under the budget leave room for a larger picture.
    static constexpr float kRoom = 0.7f;

    // Takes how long the last frame took; returns the scale to draw the next one at.
    float Record(float frameSeconds);
    float scale() const { return scale_; }

private:
    float scale_ = 1.0f;
    float seconds_ = 0.0f;
    int frames_ = 0;
};

}  // namespace desktop
