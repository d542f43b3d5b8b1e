#pragma once
// A row of dots under a page strip, the shown page's dot lit, so the player sees how many
// pages there are and where he is.

#include <vector>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Object.h"

namespace host {
class Image;
}
class StripScroller;

class PageDots : public host::Component {
public:
    host::Ref<StripScroller> strip;
    std::vector<host::Ref<host::Image>> dots;
    host::Vec4 lit{1.0f};
    host::Vec4 unlit{1.0f};

protected:
    void OnLateFrame() override;
};
