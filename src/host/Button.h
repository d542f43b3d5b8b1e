#pragma once
// A button: `onClick` is raised when a press that began on it, while it was interactable, is
// released over it while it still is.

#include "host/Event.h"
#include "host/Selectable.h"

namespace host {

class Button : public Selectable {
public:
    Event<> onClick;

protected:
    void OnPointerClick() override { onClick.Raise(); }
};

}  // namespace host
