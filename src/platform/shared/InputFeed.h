#pragma once
// Hands the window's events to the game's input, in the order they happened: the left mouse
// button is the primary pointer, Escape the back key, typed characters text.

#include <vector>

#include "platform/shared/WindowEvent.h"

namespace host {
class Input;
}

namespace desktop {

class InputFeed {
public:
    static void Deliver(const std::vector<WindowEvent>& events, host::Input& input);
};

}  // namespace desktop
