#pragma once
// Cuts everything below its object to its object's rectangle, for drawing and for touches, so
// that a strip sliding inside a window shows only what is in the window.

#include "host/Component.h"

namespace host {

class RectMask : public Component {
public:
    RectMask() { SetReceivesFrameHooks(false); }
};

}  // namespace host
