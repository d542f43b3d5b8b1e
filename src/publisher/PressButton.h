#pragma once
// A control that reports both halves of a tap: `onDown` when a press lands on it and `onUp`
// when that press is released over it. The reward box fills on the press and drains after
// the release.

#include "host/Event.h"
#include "host/Selectable.h"

class PressButton : public host::Selectable {
public:
    host::Event<> onDown;
    host::Event<> onUp;

protected:
    void OnPointerPress() override { onDown.Raise(); }
    void OnPointerClick() override { onUp.Raise(); }
};
