/*
 * Fills animation controllers with states whose curves turn the progress t, from 0 to 1, into an
 * alpha, a position or a scale. Curtain and Slide wait on an integer parameter that has to be set
 * from outside, while Bob and Pulse have a single looping state and need none. The curves hold a
 * Ref to their target and do nothing once it is gone.
 */
#include "content/ui/UiMotion.h"

#include <algorithm>
#include <cmath>

#include "host/AnimationController.h"
#include "host/Image.h"
#include "host/Object.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"

using Test = host::AnimationController::Condition::Test;

float UiMotion::Ease(float t) {
    // The clamp matters past the ends: at 1.5 the cubic would be back at 0. Inside the range, 0.25
    // gives about 0.16.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

void UiMotion::Curtain(host::AnimationController& anim, host::Image& curtain, float seconds) {
    anim.updateMode = host::AnimationController::UpdateMode::UnscaledTime;
    anim.AddParameter("fade", host::AnimationController::ParameterType::Int);
    const host::Ref<host::Image> image(&curtain);
    // Leaves the curtain as it is until "fade" is first set to 1 or 2.
    anim.AddState("Idle");
    // Taking the larger (or smaller) of the curve and the present alpha starts each fade
    // from where the curtain is, with no jump, and still ends on the exact end value.
    anim.AddState("ToOpaque", seconds, [image](float t) {
        if (auto* live = image.get()) live->color.a = std::max(live->color.a, Ease(t));
    });
    anim.AddState("ToClear", seconds, [image](float t) {
        if (auto* live = image.get()) live->color.a = std::min(live->color.a, 1.0f - Ease(t));
    });
    // With no source state named, these lead out of Idle and also from one fade into the other.
    anim.AddTransition("", "ToOpaque", {{"fade", Test::Equals, 2.0f}});
    anim.AddTransition("", "ToClear", {{"fade", Test::Equals, 1.0f}});
    // The curtain takes every touch from the moment a change begins, so a second tap cannot
    // start a second change, and lets them through as soon as the new scene starts to show.
    const host::Ref<host::AnimationController> controller(&anim);
    anim.parameterSet.Add(&anim, [controller, image](const std::string& name) {
        if (name != "fade") return;
        // Compared with 1 rather than 2, so setting any other value, 0 included, makes the curtain
        // catch touches.
        if (auto* live = image.get(); live && controller)
            live->raycastTarget = controller->GetInteger("fade") != 1;
    });
}

void UiMotion::Slide(host::AnimationController& anim, host::RectTransform& rect,
                     const std::string& parameter, host::Vec2 closed, host::Vec2 open,
                     float seconds) {
    anim.updateMode = host::AnimationController::UpdateMode::UnscaledTime;
    anim.AddParameter(parameter, host::AnimationController::ParameterType::Int);
    const host::Ref<host::RectTransform> target(&rect);
    // Closed has no curve to place the panel, so it is put there at setup.
    rect.anchoredPosition = closed;
    anim.AddState("Closed");
    anim.AddState("Opening", seconds, [target, closed, open](float t) {
        if (auto* live = target.get()) live->anchoredPosition = glm::mix(closed, open, Ease(t));
    });
    anim.AddState("Closing", seconds, [target, closed, open](float t) {
        if (auto* live = target.get()) live->anchoredPosition = glm::mix(open, closed, Ease(t));
    });
    anim.AddTransition("Closed", "Opening", {{parameter, Test::Equals, 1.0f}});
    // No transition returns to Closed, so after the first closing a panel can only reopen from
    // here.
    anim.AddTransition("Closing", "Opening", {{parameter, Test::Equals, 1.0f}});
    anim.AddTransition("Opening", "Closing", {{parameter, Test::Equals, 0.0f}});
}

void UiMotion::Bob(host::AnimationController& anim, host::RectTransform& rect, float height,
                   float period) {
    anim.updateMode = host::AnimationController::UpdateMode::UnscaledTime;
    const host::Ref<host::RectTransform> target(&rect);
    // Read once at setup, so the rectangle must already be in its final place, pinning included.
    // The sine is 0 at both ends of t, which leaves no jump where the loop restarts.
    const host::Vec2 rest = rect.anchoredPosition;
    anim.AddState("Bob", period,
                  [target, rest, height](float t) {
                      if (auto* live = target.get())
                          live->anchoredPosition =
                              rest + host::Vec2(0.0f, height * std::sin(t * 2.0f * host::kPi));
                  })
        .loop = true;
}

void UiMotion::Pulse(host::AnimationController& anim, host::SceneObject& object, float amount,
                     float period) {
    anim.updateMode = host::AnimationController::UpdateMode::UnscaledTime;
    const host::Ref<host::SceneObject> target(&object);
    anim.AddState("Pulse", period,
                  [target, amount](float t) {
                      if (auto* live = target.get()) {
                          // Runs from 1 at t = 0 to 1 + amount at 0.5 and back, so an amount of
                          // 0.1 peaks at 1.1. The scale is set outright, replacing any the object
                          // had.
                          const float s = 1.0f + amount * 0.5f * (1.0f - std::cos(t * 2.0f * host::kPi));
                          live->SetLocalScale({s, s, 1.0f});
                      }
                  })
        .loop = true;
}
