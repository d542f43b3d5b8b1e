/*
 * Works out interface layout on demand by climbing the scene hierarchy; no frame is cached, so
 * each query reflects the current anchors, scales and canvas size. FrameOf recurses up to a canvas
 * or the root, and PlaceIn lays out each rectangle in its parent's frame on the way back.
 */
#include "host/RectTransform.h"

#include "host/Canvas.h"
#include "host/SceneObject.h"

namespace host {

namespace {

Canvas* CanvasAbove(const SceneObject* object) {
    for (; object; object = object->parent())
        if (Canvas* c = object->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace

RectTransform::Frame RectTransform::PlaceIn(const Frame& parent) const {
    const Rect& p = parent.rect;
    const Vec2 lo = p.min + anchorMin * p.size;
    const Vec2 hi = p.min + anchorMax * p.size;
    const Vec2 size = hi - lo + sizeDelta;
    // In a parent 200 wide starting at 0, centred anchors and pivot, size 100 and position 10 put
    // the pivot at 110 and the rectangle from 60 to 160.
    const Vec2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition;

    Frame f;
    f.rect = {pivotPoint - size * pivot, size};
    // Scaling about the pivot: layout point q lands at parent(pivot + s * (q - pivot)).
    const Vec2 s(object().localScale());
    f.scale = parent.scale * s;
    f.offset = parent.offset + parent.scale * (pivotPoint - s * pivotPoint);
    return f;
}

RectTransform::Frame RectTransform::FrameOf(const SceneObject& object) {
    // Tested before the parent, so a nested canvas starts a fresh frame and ignores scales above
    // it.
    if (const Canvas* c = object.GetComponent<Canvas>())
        return Frame{Rect{{0.0f, 0.0f}, c->size()}};
    const Frame parent = object.parent() ? FrameOf(*object.parent()) : Frame{};
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) return rt->PlaceIn(parent);
    return parent;
}

Canvas* RectTransform::canvas() const {
    return CanvasAbove(&object());
}

Rect RectTransform::canvasRect() const {
    const Frame f = FrameOf(object());
    return f.ToCanvas(f.rect);
}

Rect RectTransform::screenRect() const {
    const Canvas* c = canvas();
    return canvasRect().Scaled(c ? c->scaleFactor() : 1.0f);
}

RectTransform::Frame RectTransform::ParentFrame() const {
    return object().parent() ? FrameOf(*object().parent()) : Frame{};
}

void RectTransform::SetSize(Vec2 size) {
    // With anchors 0 to 1 in a parent 200 wide, a size of 150 stores -50.
    sizeDelta = size - (anchorMax - anchorMin) * ParentFrame().rect.size;
}

Vec2 RectTransform::canvasPosition() const {
    const Frame f = FrameOf(object());
    return f.ToCanvas(f.rect.min + f.rect.size * pivot);
}

void RectTransform::SetCanvasPosition(Vec2 position) {
    const Frame parent = ParentFrame();
    if (parent.scale.x == 0.0f || parent.scale.y == 0.0f) return;  // collapsed: nowhere to go
    // The object's own scale is left out because scaling about the pivot does not move it.
    anchoredPosition += (position - canvasPosition()) / parent.scale;
}

}  // namespace host
