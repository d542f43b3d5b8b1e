/*
 * Works out how many pixels the canvas draws, scaling both sides by one factor.
 */
#include "platform/web/CanvasSizing.h"

#include <algorithm>
#include <cmath>

namespace web {

CanvasSizing CanvasSizing::For(double cssWidth, double cssHeight, double devicePixelRatio) {
    cssWidth = std::max(cssWidth, 1.0);
    cssHeight = std::max(cssHeight, 1.0);
    const double ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0.0
                             ? devicePixelRatio
                             : 1.0;
    // Pixels grow with the square of the scale, hence the root: 800 x 360 CSS pixels give
    // sqrt(1152000 / 288000) = 2, so a device ratio of 3 is cut to 2.
    const double withinBudget = std::sqrt(kPixelBudget / (cssWidth * cssHeight));
    CanvasSizing s;
    s.pixelsPerCssPixel = std::max(1.0, std::min(ratio, withinBudget));
    s.width = std::max(1, static_cast<int>(std::lround(cssWidth * s.pixelsPerCssPixel)));
    s.height = std::max(1, static_cast<int>(std::lround(cssHeight * s.pixelsPerCssPixel)));
    return s;
}

}  // namespace web
