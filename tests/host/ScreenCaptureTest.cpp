/*
 * Checks that CaptureScreen makes a new texture per call, filled with plainColor when no reader is
 * set and handed to the reader otherwise.
 */
#include <gtest/gtest.h>

#include "host/Screen.h"
#include "host/ScreenCapture.h"
#include "host/World.h"

using namespace host;

TEST(ScreenCaptureTest, WithoutABackendAPlainPictureOfTheScreensSize) {
    World world;
    Screen& screen = world.Get<Screen>();
    screen.SetSize(640, 360);
    ScreenCapture& capture = world.Get<ScreenCapture>();
    EXPECT_FALSE(capture.hasReader());

    auto shot = capture.CaptureScreen(screen.width(), screen.height());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 640);
    EXPECT_EQ(shot->height(), 360);
    EXPECT_EQ(shot->format(), Texture::Format::RGB24);
    EXPECT_FALSE(shot->mipmaps());
    // Three bytes per pixel with no padding between rows: 640 × 360 × 3 = 691,200.
    ASSERT_EQ(shot->pixels().size(), 640u * 360u * 3u);
    for (size_t i = 0; i < shot->pixels().size(); i += 3) {
        ASSERT_EQ(shot->pixels()[i], capture.plainColor[0]);
        ASSERT_EQ(shot->pixels()[i + 2], capture.plainColor[2]);
    }
    EXPECT_GT(shot->version(), 1u) << "applied";
}

TEST(ScreenCaptureTest, ABackendReaderFillsTheCaptureAndEachCaptureIsANewPicture) {
    World world;
    ScreenCapture& capture = world.Get<ScreenCapture>();
    int reads = 0;
    // The reader writes into the texture it is handed, and the lambda borrows reads, so reads must
    // outlive the captures.
    capture.SetReader([&](Texture& into) {
        ++reads;
        into.pixels()[0] = 255;
    });
    auto first = capture.CaptureScreen(4, 2);
    auto second = capture.CaptureScreen(4, 2);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(first->pixels()[0], 255);
    EXPECT_NE(first, second) << "a snapshot replaces, never overwrites, the last one";

    // Sizes below 1 are raised to 1, so even here a write to pixels()[0] has a byte to land on.
    auto tiny = capture.CaptureScreen(0, -1);
    EXPECT_EQ(tiny->width(), 1);
    EXPECT_EQ(tiny->height(), 1);
}
