#pragma once
// A picture drawn in its rectangle: a sprite (or its plain colour without one), whole or
// filled. A filled image shows only `fillAmount` of itself: a horizontal fill grows from the
// left or right edge, a vertical one from the bottom or top, a radial one sweeps round the
// centre from the edge named by the origin. Keeping the aspect fits the sprite inside the
// rectangle, placed by the rectangle's pivot.

#include <memory>

#include "host/Graphic.h"
#include "host/Sprite.h"

namespace host {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal fills use Left or Right, vertical fills Bottom or Top (others read as Left or
    // Bottom); a radial fill starts at any of the four.
    enum class FillOrigin { Left, Right, Bottom, Top };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Fits the aspect and cuts a linear fill; a radial fill is left to the renderer, which
    // cuts the sector from the fill fields.
    void Shape(Rect& rect, Rect& uv) const override;

private:
    void KeepAspect(Rect& rect) const;
    void CutLinearFill(Rect& rect, Rect& uv) const;

    float fillAmount_ = 1.0f;
};

}  // namespace host
