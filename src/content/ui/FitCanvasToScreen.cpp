/*
 * Sets the canvas to match the reference height on a screen of at least the reference's
 * proportions, and its width otherwise.
 */
#include "content/ui/FitCanvasToScreen.h"

#include "host/Canvas.h"
#include "host/SceneObject.h"
#include "host/Screen.h"
#include "host/World.h"

void FitCanvasToScreen::Fit() {
    auto* canvas = object().GetComponent<host::Canvas>();
    if (!canvas) return;
    const host::Screen& screen = world().Get<host::Screen>();
    const host::Vec2 reference = canvas->referenceResolution;
    // Cross-multiplied aspect ratios: 2400 x 1080 against 1920 x 1080 compares 2592000 with
    // 2073600, so it is wider.
    const bool wider = static_cast<float>(screen.width()) * reference.y >=
                       static_cast<float>(screen.height()) * reference.x;
    canvas->matchWidthOrHeight = wider ? 1.0f : 0.0f;
}
