#pragma once
// The rectangle of an interface object, laid out inside its parent's rectangle: the anchors
// pick two points of the parent (fractions of its size, the same point for a fixed-size
// element, different ones to stretch), the size adds `sizeDelta` to the span between them, and
// the pivot (fractions of its own size) sits at `anchoredPosition` from the anchor point.
// Units are canvas units. The object's local scale (x, y) scales it and everything below it
// about the pivot; its local position and rotation play no part. An object without a
// rectangle lays its children out in its parent's rectangle.

#include "host/Component.h"
#include "host/Math.h"
#include "host/Rect.h"

namespace host {

class Canvas;
class SceneObject;

class RectTransform : public Component {
public:
    RectTransform() { SetReceivesFrameHooks(false); }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};

    // A rectangle in its own layout space and how that space maps to canvas units
    // (canvas point = offset + scale * layout point).
    struct Frame {
        Rect rect;
        Vec2 offset{0.0f};
        Vec2 scale{1.0f};
        Vec2 ToCanvas(Vec2 p) const { return offset + scale * p; }
        Rect ToCanvas(const Rect& r) const {
            return Rect::FromCorners(ToCanvas(r.min), ToCanvas(r.max()));
        }
    };

    // This rectangle laid out in its parent's frame.
    Frame PlaceIn(const Frame& parent) const;
    // The frame `object` lays its children out in: the whole canvas for a canvas object, an
    // empty rectangle at the origin above the topmost canvas.
    static Frame FrameOf(const SceneObject& object);

    // The canvas this rectangle is laid out on, or null.
    Canvas* canvas() const;
    Rect canvasRect() const;
    // In screen pixels from the bottom-left corner.
    Rect screenRect() const;

    // Sets `sizeDelta` so that the rectangle gets this size (layout units) under its anchors.
    void SetSize(Vec2 size);
    // The pivot's place in canvas units, and moving the rectangle to put it elsewhere.
    Vec2 canvasPosition() const;
    void SetCanvasPosition(Vec2 position);

private:
    Frame ParentFrame() const;
};

}  // namespace host
