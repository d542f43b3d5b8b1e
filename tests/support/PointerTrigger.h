#pragma once
// Test stand-in for an authored press-and-release trigger on an interface element: raises
// onDown when a press lands on it and onUp when that press is released over it.

#include "host/Event.h"
#include "host/Selectable.h"

class PointerTrigger : public host::Selectable {
public:
    host::Event<> onDown;
    host::Event<> onUp;

protected:
    void OnPointerPress() override { onDown.Raise(); }
    void OnPointerClick() override { onUp.Raise(); }
};
