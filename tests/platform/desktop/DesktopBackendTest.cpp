/*
 * Tests the desktop layer in stages: opening without a display, turning window events into game
 * input, mapping the cursor to pixels, and running real frames in a window. Only the last group
 * needs the drawing fixture and its display; the input tests step a headless driver instead. Tests
 * that resize the window run frames until the new size arrives, with a limit so that a missing
 * change fails instead of hanging.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "host/Input.h"
#include "host/Screen.h"
#include "platform/desktop/DrawingFixture.h"
#include "platform/shared/InputFeed.h"
#include "platform/headless/HeadlessDriver.h"

namespace desktop_test {
namespace {

// Restores an environment variable when it goes.
class EnvironmentOverride {
public:
    // Keeps the pointer to the name, so pass a literal or something that outlives this object. The
    // value is copied before unsetenv, after which the pointer from getenv may no longer be valid.
    explicit EnvironmentOverride(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) value_ = v;
        unsetenv(name);
    }
    ~EnvironmentOverride() {
        if (value_) setenv(name_, value_->c_str(), 1);
    }

private:
    const char* name_;
    std::optional<std::string> value_;
};

TEST(DesktopBackendWithoutDisplay, OpenFailsWithOneClearLine) {
    // Both variables have to go, since either one could lead to a usable display.
    EnvironmentOverride display("DISPLAY");
    EnvironmentOverride wayland("WAYLAND_DISPLAY");
    desktop::DesktopBackend backend;
    EXPECT_FALSE(backend.Open("Quenvale", 320, 240));
    EXPECT_FALSE(backend.isOpen());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(backend.error().rfind("no display", 0), 0u) << backend.error();
    EXPECT_EQ(backend.error().find('\n'), std::string::npos);
    backend.Close();  // closing what never opened is harmless
}

// Mouse, Escape and typed text reach the game's input as its own events.
TEST(InputFeedTest, WindowEventsBecomeInput) {
    using Kind = desktop::WindowEvent::Kind;
    host::World world;
    host::Input& input = world.Get<host::Input>();
    headless::HeadlessDriver driver(world);

    // Both events arrive within one frame, so the later position, (10, 20), is the one that
    // counts.
    desktop::InputFeed::Deliver(
        {{Kind::PointerMove, {5, 6}, {}}, {Kind::PointerDown, {10, 20}, {}}}, input);
    driver.Step();
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), host::Vec2(10, 20));

    desktop::InputFeed::Deliver({{Kind::PointerMove, {30, 40}, {}}}, input);
    driver.Step();
    // Going down is reported for a single frame, while held lasts until the release.
    EXPECT_FALSE(input.pointerWentDown());
    EXPECT_EQ(input.pointerPosition(), host::Vec2(30, 40));

    desktop::InputFeed::Deliver({{Kind::PointerUp, {31, 41}, {}},
                                 {Kind::BackKey, {}, {}},
                                 {Kind::Text, {}, "关"},
                                 {Kind::Text, {}, "a"}},
                                input);
    driver.Step();
    EXPECT_TRUE(input.pointerWentUp());
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_TRUE(input.backKeyWentDown());
    // Text events of one frame are joined in the order they arrived.
    EXPECT_EQ(input.typedText(), "关a");
}

// Window units from the top-left become surface pixels from the bottom-left, also where the
// surface has more pixels than the window has units.
TEST(DesktopWindowTest, CursorMapsToPixelsFromTheBottomLeft) {
    struct Case {
        double x, y;
        int windowW, windowH, pixelW, pixelH;
        host::Vec2 expected;
    };
    for (const Case c :
         {Case{0, 0, 320, 240, 320, 240, {0, 240}}, Case{320, 240, 320, 240, 320, 240, {320, 0}},
          Case{100, 40, 320, 240, 320, 240, {100, 200}},
          Case{160, 120, 320, 240, 640, 480, {320, 240}},
          Case{10, 230, 320, 240, 640, 480, {20, 20}}}) {
        // In the third case y becomes 240 - 40 = 200. In the last, the surface has two pixels per
        // unit, so x is 10 * 2 = 20 and y is (240 - 230) * 2 = 20.
        EXPECT_EQ(desktop::DesktopWindow::CursorToPixels(c.x, c.y, c.windowW, c.windowH, c.pixelW,
                                                         c.pixelH),
                  c.expected)
            << c.x << "," << c.y;
    }
}

using DesktopBackendTest = DrawingFixture;

TEST_F(DesktopBackendTest, ScreenFollowsTheWindowSize) {
    host::Screen& screen = world.Get<host::Screen>();
    EXPECT_EQ(screen.width(), kWidth);
    EXPECT_EQ(screen.height(), kHeight);
    backend.window().SetSize(400, 300);
    // The new size need not be there on the next frame, so up to 200 frames are allowed for it.
    for (int i = 0; i < 200 && screen.width() != 400; ++i) backend.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(screen.width(), 400);
    EXPECT_EQ(screen.height(), 300);
}

TEST_F(DesktopBackendTest, FullScreenTakesTheWholeDisplayAndComesBack) {
    host::Screen& screen = world.Get<host::Screen>();
    backend.window().ToggleFullScreen();
    ASSERT_TRUE(backend.window().fullScreen());
    for (int i = 0; i < 200 && screen.width() == kWidth; ++i) backend.RunFrame(1.0f / 60.0f);
    // Holds only if the display is wider than the fixture's window.
    EXPECT_GT(screen.width(), kWidth);
    backend.window().ToggleFullScreen();
    EXPECT_FALSE(backend.window().fullScreen());
    for (int i = 0; i < 200 && screen.width() != kWidth; ++i) backend.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(screen.width(), kWidth);
}

// Closing the window ends the loop after that frame; so does the caller saying stop.
TEST_F(DesktopBackendTest, FrameLoopEndsWhenTheWindowCloses) {
    // The fixture has attached the world already, and the loop below is handed that world itself.
    backend.Detach();
    int frames = 0;
    backend.RunFrameLoop(world, [&] {
        // The callback goes on returning true, so only the close request can end the loop. The
        // third frame still completes, which the world's own frame count confirms.
        if (++frames == 3) backend.window().RequestClose();
        return true;
    });
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(world.time().frameCount(), 3);
    backend.Close();  // one window at a time: GLFW runs one per process

    desktop::DesktopBackend again;
    desktop::DesktopBackend::Options options;
    options.sound = false;
    ASSERT_TRUE(again.Open("again", 160, 120, options)) << again.error();
    frames = 0;
    // The fifth call returns false and its frame is still counted, giving 5.
    again.RunFrameLoop(world, [&] { return ++frames < 5; });
    EXPECT_EQ(frames, 5);
}

}  // namespace
}  // namespace desktop_test
