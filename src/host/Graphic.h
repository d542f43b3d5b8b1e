#pragma once
// Something the interface draws in its object's rectangle: an image or a text. Its component
// switch decides whether it is drawn; `raycastTarget` whether it catches touches (a caught
// touch goes to the interface, not to what lies beneath). A selectable tints it to show its
// state; the renderer draws colour times tint.

#include "host/Component.h"
#include "host/Math.h"
#include "host/Rect.h"

namespace host {

class Graphic : public Component {
public:
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    const Vec4& tint() const { return tint_; }
    void SetTint(const Vec4& tint) { tint_ = tint; }

    // Narrows the full rectangle `rect` (pixels) to the part actually covered, and `uv` (the
    // part of the picture shown, 0..1) to match. The default covers it all.
    virtual void Shape(Rect& /*rect*/, Rect& /*uv*/) const {}

protected:
    Graphic() { SetReceivesFrameHooks(false); }

private:
    Vec4 tint_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace host
