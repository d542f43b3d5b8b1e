/*
 * Turns an image's rectangle into what is drawn: it picks the sprite's part of the texture, fits
 * the rectangle to the sprite's aspect, then cuts both by the fill amount. The cut comes last, so
 * it takes its share of the fitted rectangle.
 */
#include "host/Image.h"

#include "host/RectTransform.h"
#include "host/SceneObject.h"

namespace host {

void Image::SetFillAmount(float amount) {
    fillAmount_ = Clamp01(amount);
}

void Image::Shape(Rect& rect, Rect& uv) const {
    if (sprite && sprite->texture && sprite->texture->width() > 0 &&
        sprite->texture->height() > 0) {
        const Vec2 tex(sprite->texture->width(), sprite->texture->height());
        uv = {Vec2(sprite->rect.x, sprite->rect.y) / tex,
              Vec2(sprite->rect.z, sprite->rect.w) / tex};
    }
    if (preserveAspect) KeepAspect(rect);
    if (type == Type::Filled) CutLinearFill(rect, uv);
}

void Image::KeepAspect(Rect& rect) const {
    if (!sprite || sprite->rect.z <= 0.0f || sprite->rect.w <= 0.0f || rect.size.x <= 0.0f ||
        rect.size.y <= 0.0f)
        return;
    const float spriteAspect = sprite->rect.z / sprite->rect.w;
    const RectTransform* rt = object().GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
    // A square sprite in a 200 by 100 rectangle is limited by the height: fitted is 100 by 100,
    // and a pivot of 0.5 moves min.x by 50.
    const Vec2 fitted = rect.size.x / rect.size.y > spriteAspect
                            ? Vec2(rect.size.y * spriteAspect, rect.size.y)
                            : Vec2(rect.size.x, rect.size.x / spriteAspect);
    rect.min += (rect.size - fitted) * pivot;
    rect.size = fitted;
}

void Image::CutLinearFill(Rect& rect, Rect& uv) const {
    if (fillMethod == FillMethod::Radial360) return;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromFar = fillOrigin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top);
    const float cut = 1.0f - fillAmount_;
    // At 0.25 filled from the far edge, min moves by 0.75 of the size, so that edge stays put.
    if (fromFar) {
        rect.min[axis] += rect.size[axis] * cut;
        uv.min[axis] += uv.size[axis] * cut;
    }
    rect.size[axis] *= fillAmount_;
    uv.size[axis] *= fillAmount_;
}

}  // namespace host
