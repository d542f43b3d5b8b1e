#pragma once
// The root of an interface: it covers the whole screen and is laid out in canvas units, which
// scale with the screen from a reference resolution. The scale matches the screen's width, its
// height, or a blend in between (0 = width, 1 = height), blended in log space so that doubling
// one side and halving the other cancel out. Canvases draw in ascending sort order, so a higher
// one lies on top. Only a canvas that is enabled on an active object is drawn or touched.

#include "host/Component.h"
#include "host/Math.h"

namespace host {

class Canvas : public Component {
public:
    Canvas() { SetReceivesFrameHooks(false); }

    Vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;

    // Pixels per canvas unit on the current screen.
    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vec2 size() const;

    static float ScaleFor(Vec2 screen, Vec2 reference, float match);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 screenSize() const;
};

}  // namespace host
