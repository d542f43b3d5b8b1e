/*
 * Works out an element's state afresh each frame from its own flags, the interface's hovered,
 * pressed and selected elements and the pointer, then fades the target graphic's tint toward that
 * state's colour. OnEnable sets the fade fields that OnFrame continues from, and OnDisable returns
 * the graphic to white.
 */
#include "host/Selectable.h"

#include <algorithm>

#include "host/Input.h"
#include "host/Interface.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace host {

// The order of the tests is the priority: an element both selected and hovered shows Selected, not
// Highlighted.
Selectable::State Selectable::currentState() const {
    if (!interactable) return State::Disabled;
    if (!isActiveAndEnabled()) return State::Normal;
    const Interface& ui = world().Get<Interface>();
    const bool over = ui.hovered() == this;
    if (over && ui.pressed() == this && world().Get<Input>().pointerHeld()) return State::Pressed;
    if (ui.selected() == this) return State::Selected;
    if (over) return State::Highlighted;
    return State::Normal;
}

Vec4 Selectable::StateTint() const {
    Vec4 c = colors.normalColor;
    switch (currentState()) {
        case State::Normal:
            break;
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Selected:
            c = colors.selectedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    return glm::clamp(c * colors.colorMultiplier, Vec4(0.0f), Vec4(1.0f));
}

Graphic* Selectable::Target() {
    // The lookup is kept once it succeeds; with no graphic found it is tried again on the next
    // call.
    if (!targetGraphic) targetGraphic = object().GetComponent<Graphic>();
    return targetGraphic.get();
}

void Selectable::ShowTint(const Vec4& tint) {
    tint_ = tint;
    if (Graphic* g = Target()) g->SetTint(tint);
}

void Selectable::OnEnable() {
    // Appearing shows the state at once; only changes fade.
    fadeFrom_ = fadeTo_ = StateTint();
    fadeElapsed_ = 0.0f;
    ShowTint(fadeTo_);
}

void Selectable::OnDisable() {
    ShowTint(Vec4(1.0f));
}

void Selectable::OnFrame() {
    const Vec4 goal = StateTint();
    if (goal != fadeTo_) {
        // A change in mid-fade starts from the tint shown now, so the colour does not jump.
        fadeFrom_ = tint_;
        fadeTo_ = goal;
        fadeElapsed_ = 0.0f;
    }
    fadeElapsed_ += world().time().unscaledDeltaTime();
    // With a fadeDuration of 0.2, an elapsed 0.05 gives t = 0.25; a duration of zero skips the
    // division and lands at once.
    const float t =
        colors.fadeDuration > 0.0f ? std::min(1.0f, fadeElapsed_ / colors.fadeDuration) : 1.0f;
    ShowTint(glm::mix(fadeFrom_, fadeTo_, t));
}

}  // namespace host
