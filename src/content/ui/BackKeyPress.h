#pragma once
// The device's back key as the screen's own back button: on a press it clicks the button it
// sits on, when the button is showing, interactable and uncovered (a dialog over the screen
// keeps it for its own buttons).

#include "host/Component.h"

class BackKeyPress : public host::Component {
protected:
    void OnFrame() override;
};
