#pragma once
// Shows an interface element where a routine moves its object in world units. The results
// screen flies its coin icon by world position; this maps the flight's line, from
// `worldFrom` to `worldTo`, onto the line between two marks on the canvas, axis by axis, so
// the icon leaves the coins won and lands on the balance.

#include "host/Component.h"
#include "host/Math.h"
#include "host/Object.h"

namespace host {
class RectTransform;
}

class CanvasFollowsWorld : public host::Component {
public:
    host::Vec2 worldFrom{0.0f};
    host::Vec2 worldTo{0.0f};
    host::Ref<host::RectTransform> canvasFrom;
    host::Ref<host::RectTransform> canvasTo;

    // Where on the canvas the object's present world position shows.
    host::Vec2 CanvasPoint() const;

protected:
    void OnLateFrame() override;
};
