/*
 * Looks for the last item in drawing order that hides the whole screen and cuts away what comes
 * before it. Trim walks layers and items from the end, asks Covers about each, and edits the
 * caller's lists in place, keeping the covering item.
 */
#include "platform/shared/ScreenCover.h"

#include <glm/common.hpp>

#include "host/Image.h"

namespace desktop {

bool ScreenCover::Covers(const host::Interface::DrawItem& item, int screenWidth,
                         int screenHeight) {
    const auto* image = dynamic_cast<const host::Image*>(item.graphic);
    // A sprite may have see-through pixels; a plain colour is as opaque as its alpha.
    if (!image || image->sprite || image->type != host::Image::Type::Simple ||
        item.color.a < 1.0f)
        return false;
    const host::Vec2 lo = glm::max(item.drawRect.min, item.clip.min);
    const host::Vec2 hi = glm::min(item.drawRect.max(), item.clip.max());
    return lo.x <= 0.0f && lo.y <= 0.0f && hi.x >= static_cast<float>(screenWidth) &&
           hi.y >= static_cast<float>(screenHeight);
}

bool ScreenCover::Trim(std::vector<host::Interface::CanvasLayer>& layers, int screenWidth,
                       int screenHeight) {
    for (size_t layer = layers.size(); layer-- > 0;) {
        auto& items = layers[layer].items;
        for (size_t i = items.size(); i-- > 0;) {
            if (!Covers(items[i], screenWidth, screenHeight)) continue;
            // Items go first: erasing earlier layers shifts the rest down, after which `items` no
            // longer refers to this layer.
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i));
            layers.erase(layers.begin(), layers.begin() + static_cast<std::ptrdiff_t>(layer));
            return true;
        }
    }
    return false;
}

}  // namespace desktop
