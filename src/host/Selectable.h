#pragma once
// An interface element that takes presses: a button or an input field. The topmost graphic
// under a press decides who gets it: the first selectable on that graphic's object or above
// it. A non-interactable one still takes the press and does nothing with it, so nothing
// beneath is touched. It shows its state by tinting its target graphic (by default the
// graphic on its own object), fading in real time so that it works while the game is paused.

#include <string_view>

#include "host/ColorBlock.h"
#include "host/Component.h"
#include "host/Graphic.h"
#include "host/Object.h"

namespace host {

class Selectable : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    State currentState() const;
    // The tint the target graphic has now.
    const Vec4& currentTint() const { return tint_; }

protected:
    Selectable() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // From the interface, in the input phase, only while interactable.
    virtual void OnPointerPress() {}
    // Released over it after a press that began on it.
    virtual void OnPointerClick() {}
    // Typed while it is the selected one; Input::kBackspace deletes.
    virtual void OnTextTyped(std::string_view /*utf8*/) {}

private:
    friend class Interface;

    Vec4 StateTint() const;
    Graphic* Target();
    void ShowTint(const Vec4& tint);

    Vec4 tint_{1.0f, 1.0f, 1.0f, 1.0f};
    Vec4 fadeFrom_{1.0f, 1.0f, 1.0f, 1.0f};
    Vec4 fadeTo_{1.0f, 1.0f, 1.0f, 1.0f};
    float fadeElapsed_ = 0.0f;
};

}  // namespace host
