/*
 * Checks that a canvas derives its scale from the screen size relative to 1920 by 1080, with the
 * match value weighting width against height. Each row sets the screen and match value, then reads
 * scale and size without stepping a frame.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "host/Canvas.h"

using namespace host;

namespace {

struct ScaleCase {
    int width, height;
    float match;
    float scale;  // worked out by hand: 2 ^ lerp(log2(w / 1920), log2(h / 1080), match)
};

class CanvasScaling : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, ScalesFromTheReferenceResolution) {
    const ScaleCase& c = GetParam();
    world.Get<Screen>().SetSize(c.width, c.height);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    // The canvas size is the screen divided by the scale: 2400 / 1.118034 gives a width of about
    // 2146.6 units.
    EXPECT_NEAR(canvas->size().x, static_cast<float>(c.width) / c.scale, 1e-2f);
    EXPECT_NEAR(canvas->size().y, static_cast<float>(c.height) / c.scale, 1e-2f);
}

// For 1080 by 1920 the ratios 0.5625 and 1.7778 are reciprocals, so an even match gives 1.
INSTANTIATE_TEST_SUITE_P(Table, CanvasScaling,
                         ::testing::Values(ScaleCase{1920, 1080, 0.5f, 1.0f},
                                           ScaleCase{1280, 720, 0.5f, 0.666667f},
                                           ScaleCase{2400, 1080, 0.5f, 1.118034f},  // sqrt(1.25)
                                           ScaleCase{2400, 1080, 0.0f, 1.25f},
                                           ScaleCase{2400, 1080, 1.0f, 1.0f},
                                           // Half the height and twice the width cancel out.
                                           ScaleCase{1080, 1920, 0.5f, 1.0f}));

}  // namespace
