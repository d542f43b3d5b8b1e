/*
 * Each late frame turns the object's world position into a fraction of the world line, axis by
 * axis, and places its rect at the same fraction between the canvas marks.
 */
#include "content/ui/CanvasFollowsWorld.h"

#include "host/RectTransform.h"
#include "host/SceneObject.h"

namespace {

// From 2 to 6, a value of 3 gives 0.25. Nothing is clamped, so points past the ends extrapolate,
// and equal ends give 0 instead of dividing by zero.
float Along(float value, float from, float to) {
    return to != from ? (value - from) / (to - from) : 0.0f;
}

}  // namespace

host::Vec2 CanvasFollowsWorld::CanvasPoint() const {
    const host::RectTransform* from = canvasFrom.get();
    const host::RectTransform* to = canvasTo.get();
    if (!from || !to) return {0.0f, 0.0f};
    const host::Vec3 p = object().position();
    const host::Vec2 t(Along(p.x, worldFrom.x, worldTo.x), Along(p.y, worldFrom.y, worldTo.y));
    const host::Vec2 a = from->canvasPosition();
    return a + (to->canvasPosition() - a) * t;
}

void CanvasFollowsWorld::OnLateFrame() {
    auto* rect = object().GetComponent<host::RectTransform>();
    if (rect && canvasFrom && canvasTo) rect->SetCanvasPosition(CanvasPoint());
}
