#pragma once
// A strip of pages that slides one page step at a time when an arrow is pressed. The arrows
// show whether there is a page on their side, updated when a slide comes to rest; a press
// during a slide is ignored. The level pages and the tool bar are both such strips.

#include <string>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Object.h"

namespace host {
class Button;
class RectTransform;
}  // namespace host

class StripScroller : public host::Component {
public:
    host::Ref<host::RectTransform> parent;
    int noOfItems = 0;
    float gapBetweenChilds = 60.0f;
    float scrollSpeed = 0.0f;
    host::Ref<host::Button> LeftArrow;
    host::Ref<host::Button> rightArrow;
    bool isMoving = false;
    int counter = 0;
    host::Vec2 targetPos{0.0f, 0.0f};

    // "Left" turns back a page; any other text turns forward.
    void ArrowButtonClicked(const std::string& arrowType);
    void EnableDisableButton();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    // Between resetting the page and setting the arrows on the first frame.
    virtual void OnOpened() {}
    // After a slide has come to rest and the arrows are set.
    virtual void OnSlideEnded() {}
};
