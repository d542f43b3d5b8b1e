#pragma once
// The interface's authored motion, as states of an animation controller: the fade curtain,
// panels that slide open and shut, and small looping bobs. Everything runs on the real clock
// so it moves while the game is paused.

#include <string>

#include "host/Math.h"

namespace host {
class AnimationController;
class Image;
class RectTransform;
class SceneObject;
}  // namespace host

class UiMotion {
public:
    UiMotion() = delete;

    // Smooth start and stop; exactly 0 at 0 and exactly 1 at 1.
    static float Ease(float t);

    // The integer "fade": 2 darkens `curtain` to opaque, 1 clears it, each over `seconds`.
    // Each fade starts from wherever the curtain is and ends on exactly alpha 1 or 0, which
    // is what the scene loader waits for. The curtain catches touches while it darkens, not
    // while it clears.
    static void Curtain(host::AnimationController& anim, host::Image& curtain, float seconds);

    // The integer `parameter`: 1 slides `rect` to `open`, 0 back to `closed`.
    static void Slide(host::AnimationController& anim, host::RectTransform& rect,
                      const std::string& parameter, host::Vec2 closed, host::Vec2 open,
                      float seconds);

    // Swells `object` by `amount` of its size and back, once every `period` seconds.
    static void Pulse(host::AnimationController& anim, host::SceneObject& object, float amount,
                      float period);

    // Bobs `rect` up and down by `height` about where it is, once every `period` seconds.
    static void Bob(host::AnimationController& anim, host::RectTransform& rect, float height,
                    float period);
};
