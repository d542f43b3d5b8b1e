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
