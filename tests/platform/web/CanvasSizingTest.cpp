#include "platform/web/CanvasSizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CanvasSizing, FollowsThePixelRatioWithinThePixelBudget) {
    struct Case {
        double cssWidth, cssHeight, ratio;
        int width, height;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {844, 390, 1.0, 844, 390},     // one pixel per CSS pixel
        {640, 360, 2.0, 1280, 720},    // a small phone: every device pixel fits the budget
        {844, 390, 3.0, 1579, 730},    // a large one: capped to the budget, proportions kept
        {1920, 1080, 1.0, 1920, 1080}, // a desktop window: never below its CSS pixels
        {800, 400, 0.5, 800, 400},     // a zoomed-out page still draws a pixel per CSS pixel
        {800, 400, nan, 800, 400},     // a ratio the browser did not give
        {0, 0, 2.0, 2, 2},             // a hidden canvas keeps a drawable size
    };
    for (const Case& c : cases) {
        const auto s = web::CanvasSizing::For(c.cssWidth, c.cssHeight, c.ratio);
        EXPECT_EQ(s.width, c.width) << c.cssWidth << "x" << c.cssHeight << " at " << c.ratio;
        EXPECT_EQ(s.height, c.height) << c.cssWidth << "x" << c.cssHeight << " at " << c.ratio;
        EXPECT_NEAR(s.width, std::lround(std::max(c.cssWidth, 1.0) * s.pixelsPerCssPixel), 1);
    }
}

TEST(CanvasSizing, ADenseScreenStaysWithinTheBudget) {
    for (const double ratio : {2.0, 2.625, 3.0, 4.0}) {
        const auto s = web::CanvasSizing::For(915, 412, ratio);
        EXPECT_LE(static_cast<double>(s.width) * s.height, web::CanvasSizing::kPixelBudget * 1.005)
            << ratio;
        EXPECT_GT(s.pixelsPerCssPixel, 1.0) << ratio;
    }
}

}  // namespace
