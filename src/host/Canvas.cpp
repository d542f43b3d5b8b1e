/*
 * Computes the canvas scale from the screen on every call, so size() follows a resized screen
 * without being notified. Interface holds the canvas only between enable and disable.
 */
#include "host/Canvas.h"

#include <cmath>

#include "host/Interface.h"
#include "host/SceneObject.h"
#include "host/Screen.h"
#include "host/World.h"

namespace host {

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match) {
    // Keeps the divisions below away from a zero reference side.
    const Vec2 ref = glm::max(reference, Vec2(1.0f));
    const float logWidth = std::log2(screen.x / ref.x);
    const float logHeight = std::log2(screen.y / ref.y);
    // With a 1920x1080 reference and match 0.5, a 3840x1080 screen blends logs 1 and 0 to 0.5, a
    // scale of about 1.41.
    return std::exp2(Lerp(logWidth, logHeight, match));
}

Vec2 Canvas::screenSize() const {
    // Before it is live a canvas sees the screen it was designed for.
    World* w = object().world();
    if (!w) return referenceResolution;
    const Screen& s = w->Get<Screen>();
    return {static_cast<float>(s.width()), static_cast<float>(s.height())};
}

float Canvas::scaleFactor() const {
    return ScaleFor(screenSize(), referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::size() const {
    return screenSize() / scaleFactor();
}

void Canvas::OnEnable() {
    world().Get<Interface>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    world().Get<Interface>().RemoveCanvas(*this);
}

}  // namespace host
