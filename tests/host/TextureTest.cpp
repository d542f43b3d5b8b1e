#include <gtest/gtest.h>

#include "host/Texture.h"

using host::Texture;

// A picture painted on first use knows its size at once, is painted by its first reader
// from zeroed pixels, and only once.
TEST(TextureTest, APicturePaintedOnFirstUseIsPaintedOnceWhenFirstRead) {
    int painted = 0;
    const Texture picture(3, 2, Texture::Format::RGB24, false,
                          [&painted](std::vector<std::uint8_t>& px) {
                              ++painted;
                              EXPECT_EQ(px, std::vector<std::uint8_t>(18, 0));
                              px[0] = 200;
                          });
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.channels(), 3);
    EXPECT_FALSE(picture.painted());
    EXPECT_EQ(painted, 0);
    ASSERT_EQ(picture.pixels().size(), 18u);
    EXPECT_EQ(picture.pixels()[0], 200);
    EXPECT_EQ(painted, 1);
    EXPECT_TRUE(picture.painted());
}

TEST(TextureTest, APainterThatGivesTheWrongSizeStillLeavesAWholePicture) {
    Texture picture(4, 4, Texture::Format::RGBA32, false,
                    [](std::vector<std::uint8_t>& px) { px.assign(5, 9); });
    EXPECT_EQ(picture.pixels().size(), 64u);
    EXPECT_EQ(picture.pixels()[4], 9);
    EXPECT_EQ(picture.pixels()[5], 0);
}

// Painted a step at a time, a picture does its groundwork in order, one step (or a share of
// one) a call, then paints; read at once, it does the same work in one go. Either way the pixels
// are the same.
TEST(TextureTest, APicturePaintedInStepsEqualsOnePaintedAtOnce) {
    const auto make = [](std::vector<std::string>& done) {
        return Texture(2, 1, Texture::Format::RGBA32, false,
                       [&done](std::vector<std::uint8_t>& px) {
                           done.push_back("paint");
                           px[5] = 7;
                       },
                       {[&done] {
                            done.push_back("lay out");
                            return true;
                        },
                        [&done] {
                            // Done in two shares.
                            done.push_back("set up");
                            return done.size() == 3;
                        }});
    };
    std::vector<std::string> stepped;
    Texture inSteps = make(stepped);
    EXPECT_FALSE(inSteps.PaintStep());
    EXPECT_EQ(stepped, std::vector<std::string>{"lay out"});
    EXPECT_FALSE(inSteps.PaintStep());
    EXPECT_FALSE(inSteps.PaintStep());
    EXPECT_FALSE(inSteps.painted());
    EXPECT_TRUE(inSteps.PaintStep());
    EXPECT_TRUE(inSteps.painted());
    EXPECT_EQ(stepped, (std::vector<std::string>{"lay out", "set up", "set up", "paint"}));
    EXPECT_TRUE(inSteps.PaintStep());
    EXPECT_EQ(stepped.size(), 4u);

    // Read before its groundwork is done, the painter sets up for itself: the steps left over
    // are dropped.
    std::vector<std::string> atOnce;
    Texture whole = make(atOnce);
    EXPECT_FALSE(whole.PaintStep());
    EXPECT_EQ(whole.pixels(), inSteps.pixels());
    EXPECT_EQ(inSteps.pixels()[5], 7);
    EXPECT_TRUE(whole.PaintStep());
    EXPECT_EQ(atOnce, (std::vector<std::string>{"lay out", "paint"}));
}

// Painted in bands, a picture is painted bottom up a band per call, as many bands a step as fit
// in the pixels it is given (one at least) once its groundwork is done; read half-way, the
// rest is painted at once. The pixels are those of the same picture read at once.
TEST(TextureTest, APicturePaintedInBandsIsPaintedAFewBandsAStep) {
    const auto make = [](std::vector<std::pair<int, int>>& bands) {
        // 4 x 10 pixels in bands of 3 rows: 0-3, 3-6, 6-9 and a last one of 9-10.
        return Texture(4, 10, Texture::Format::RGBA32, false, 3,
                       [&bands](std::vector<std::uint8_t>& px, int first, int end) {
                           bands.emplace_back(first, end);
                           EXPECT_EQ(px.size(), 160u);
                           for (int y = first; y < end; ++y)
                               px[static_cast<size_t>(y) * 16] = static_cast<std::uint8_t>(y + 1);
                       },
                       {[] { return true; }});
    };
    std::vector<std::pair<int, int>> stepped;
    Texture inSteps = make(stepped);
    EXPECT_FALSE(inSteps.PaintStep(1000));
    EXPECT_TRUE(stepped.empty()) << "its groundwork comes first";
    EXPECT_FALSE(inSteps.PaintStep(1));
    EXPECT_EQ(inSteps.rowsPainted(), 3);
    EXPECT_FALSE(inSteps.PaintStep(4 * 3 * 2 + 5));
    EXPECT_EQ(inSteps.rowsPainted(), 9) << "two bands fit in the pixels";
    EXPECT_FALSE(inSteps.painted());
    EXPECT_TRUE(inSteps.PaintStep(1));
    EXPECT_TRUE(inSteps.painted());
    EXPECT_EQ(stepped, (std::vector<std::pair<int, int>>{{0, 3}, {3, 6}, {6, 9}, {9, 10}}));

    std::vector<std::pair<int, int>> halfWay;
    Texture readEarly = make(halfWay);
    EXPECT_FALSE(readEarly.PaintStep(1));
    EXPECT_EQ(readEarly.pixels(), inSteps.pixels());
    EXPECT_EQ(halfWay.size(), 4u);
    for (int y = 0; y < 10; ++y) EXPECT_EQ(inSteps.pixels()[static_cast<size_t>(y) * 16], y + 1);
}
