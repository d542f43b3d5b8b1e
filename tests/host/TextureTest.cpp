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
