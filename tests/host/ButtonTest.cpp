/*
 * Drives UI buttons with a simulated pointer and counts the clicks they report. A test builds its
 * buttons on the fixture's canvas, queues or sends pointer input through the driver, steps frames
 * so that the input is handled, and then reads the counters, states or tints. Input and state
 * changes take effect as frames run, so the steps between calls are part of each scenario. The
 * tint tests share one button with instant fades and widely spaced colours, so one step is enough
 * to tell its states apart.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "host/Button.h"
#include "host/Text.h"

using namespace host;

namespace {

constexpr Vec2 kOn{960, 540};       // inside the button at (860, 490)-(1060, 590)
constexpr Vec2 kOff{100, 100};      // on nothing
constexpr Vec2 kOnEdge{1050, 500};  // inside, near a corner

class ButtonTest : public UiFixture {
protected:
    // The button goes on the object that already carries the image, so the image is what catches
    // the touch. The counter is captured by reference and must outlive every click; separate
    // counters let stacked buttons be told apart.
    Button& MakeButton(const char* name, int& counter) {
        Image& image = ImageAt(*canvasObject, name);
        auto& b = image.object().AddComponent<Button>();
        b.onClick.Add(&counter, [&counter] { ++counter; });
        return b;
    }
    int clicks = 0;
};

// One row of the click table: the gesture to play and the total number of clicks it must leave
// behind.
struct ClickCase {
    const char* name;
    std::function<void(headless::HeadlessDriver&)> touch;
    int clicks;
};

class ButtonClicks : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, ClickNeedsPressAndReleaseOnTheButton) {
    MakeButton("button", clicks);
    GetParam().touch(driver);
    // The count is read well after the gesture, so a late or repeated click would show up as well
    // as a missing one.
    driver.Step(40);
    EXPECT_EQ(clicks, GetParam().clicks);
}

// The last lambda turns each row's name into a test name suffix. Googletest needs these to be
// unique and free of spaces and punctuation other than underscores.
INSTANTIATE_TEST_SUITE_P(Table, ButtonClicks,
                         ::testing::Values(ClickCase{"tap_on", [](auto& d) { d.Tap(kOn); }, 1},
                                           ClickCase{"tap_off", [](auto& d) { d.Tap(kOff); }, 0},
                                           ClickCase{"held_long_then_released_on",
                                                     [](auto& d) {
                                                         d.PointerDown(kOn);
                                                         // Thirty frames of 1/60 s are half a second, which
                                                         // shows that a long hold still counts as a click.
                                                         d.Step(30);
                                                         d.PointerUp(kOn);
                                                     },
                                                     1},
                                           ClickCase{"press_on_release_outside",
                                                     [](auto& d) { d.Drag(kOn, kOff, 4); }, 0},
                                           ClickCase{"press_outside_release_on",
                                                     [](auto& d) { d.Drag(kOff, kOn, 4); }, 0},
                                           ClickCase{"moved_within_the_button",
                                                     [](auto& d) { d.Drag(kOn, kOnEdge, 4); }, 1},
                                           ClickCase{"two_taps",
                                                     [](auto& d) {
                                                         d.Tap(kOn);
                                                         d.Tap(kOn);
                                                     },
                                                     2}),
                         [](const ::testing::TestParamInfo<ClickCase>& p) { return p.param.name; });

// Where the pointer is at release decides the click, not whether it stayed on the button all
// along. The check before the release shows that coming back is not itself a click.
TEST_F(ButtonTest, DraggingOffAndBackWhileHeldStillClicks) {
    MakeButton("button", clicks);
    driver.PointerDown(kOn);
    driver.Step(2);
    driver.PointerMove(kOff);
    driver.Step(2);
    driver.PointerMove(kOn);
    driver.Step(2);
    EXPECT_EQ(clicks, 0);
    driver.PointerUp(kOn);
    driver.Step();
    EXPECT_EQ(clicks, 1);
}

// Both buttons have the same rectangle and the one made later lies on top. Being non-interactable
// stops its click but not its hold on the touch, so neither counter moves at first. The counters
// are not reset in between: the second tap brings the lower one from 0 to 1.
TEST_F(ButtonTest, NonInteractableButtonSwallowsTheTouch) {
    int beneathClicks = 0;
    MakeButton("beneath", beneathClicks);
    Button& top = MakeButton("top", clicks);
    top.interactable = false;
    driver.Tap(kOn);
    driver.Step(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(beneathClicks, 0);
    EXPECT_TRUE(ui().IsPointerOverUi(kOn));

    // A top graphic that does not catch touches lets the one beneath have them.
    Image* topImage = top.object().GetComponent<Image>();
    // An assertion that ends the test here keeps the next line from dereferencing null.
    ASSERT_NE(topImage, nullptr);
    topImage->raycastTarget = false;
    driver.Tap(kOn);
    driver.Step(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(beneathClicks, 1);
}

// The backdrop is made after the button and covers the full 1920 by 1080 canvas, so it is hit
// first. It has no click handler, and the touch still does not fall through to the button.
TEST_F(ButtonTest, PlainGraphicOnTopBlocksTheButtonBeneath) {
    MakeButton("button", clicks);
    ImageAt(*canvasObject, "backdrop", {0, 0}, {1920, 1080});
    driver.Tap(kOn);
    driver.Step(3);
    EXPECT_EQ(clicks, 0);
}

// The caption is a child as large as the button and is hit in front of it. It has no button of its
// own, so the press must be passed up to the parent for the click to count.
TEST_F(ButtonTest, PressOnAChildGraphicGoesToTheButtonAbove) {
    Button& b = MakeButton("button", clicks);
    Element(b.object(), "caption", {0, 0}, {200, 100}).object().AddComponent<Text>();
    driver.Tap(kOn);
    driver.Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, InteractableMustHoldFromPressToRelease) {
    Button& b = MakeButton("button", clicks);
    driver.PointerDown(kOn);
    driver.Step();
    b.interactable = false;
    driver.PointerUp(kOn);
    driver.Step();
    EXPECT_EQ(clicks, 0);
    // The release clears the pressed element even though no click was given, so the next press
    // starts from a clean state.
    EXPECT_EQ(ui().pressed(), nullptr);

    // Nor does a press that began while it was not interactable click once it is.
    driver.PointerDown(kOn);
    driver.Step();
    b.interactable = true;
    driver.PointerUp(kOn);
    driver.Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ClickIsDeliveredBeforeTheFramesHooks) {
    MakeButton("button", clicks);
    struct Watch : Component {
        int* clicks = nullptr;
        // Starts at -1 so that a release that was not noticed differs from one noticed while the
        // count was still 0.
        int seen = -1;
        void OnFrame() override {
            // Copies the count in the very frame of the release. Had the click been delivered
            // after the frame hooks, this would store 0 although the final count is 1.
            if (world().Get<Input>().pointerWentUp()) seen = *clicks;
        }
    };
    auto& watch = world.CreateObject("watch").AddComponent<Watch>();
    watch.clicks = &clicks;
    driver.Tap(kOn);
    driver.Step(2);
    EXPECT_EQ(watch.seen, 1);
}

// Tints, with colours far enough apart to tell which is shown.
class ButtonTint : public ButtonTest {
protected:
    void SetUp() override {
        button = &MakeButton("button", clicks);
        ColorBlock& c = button->colors;
        c.normalColor = {1, 1, 1, 1};
        c.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
        c.pressedColor = {0.5f, 0.5f, 0.5f, 1};
        c.selectedColor = {0.8f, 0.8f, 0.8f, 1};
        c.disabledColor = {0.2f, 0.2f, 0.2f, 0.6f};
        // Without a fade a new state's colour is complete after one step. The fade test sets its
        // own duration.
        c.fadeDuration = 0.0f;
        image = button->object().GetComponent<Image>();
        // Lets the button settle into its normal state before a test body changes anything.
        driver.Step();
    }
    Button* button = nullptr;
    Image* image = nullptr;
};

// Pressing also selects the button. The selection shows once the pointer leaves while held,
// outlasts the release, and ends with a press elsewhere.
TEST_F(ButtonTint, FollowsTheStateOfThePointer) {
    using S = Selectable::State;
    EXPECT_EQ(button->currentState(), S::Normal);
    driver.PointerMove(kOn);  // a mouse hovering
    driver.Step();
    EXPECT_EQ(button->currentState(), S::Highlighted);
    EXPECT_EQ(image->tint(), Vec4(0.9f, 0.9f, 0.9f, 1));
    driver.PointerDown(kOn);
    driver.Step(5);
    EXPECT_EQ(button->currentState(), S::Pressed);
    EXPECT_EQ(image->tint(), Vec4(0.5f, 0.5f, 0.5f, 1));
    driver.PointerMove(kOff);  // held, but off the button
    driver.Step();
    EXPECT_EQ(button->currentState(), S::Selected);
    driver.PointerUp(kOff);
    driver.Step();
    EXPECT_EQ(button->currentState(), S::Selected);
    EXPECT_EQ(image->tint(), Vec4(0.8f, 0.8f, 0.8f, 1));
    driver.Tap(kOff);  // a press elsewhere takes the selection away
    driver.Step(2);
    EXPECT_EQ(button->currentState(), S::Normal);
    EXPECT_EQ(image->tint(), Vec4(1, 1, 1, 1));
}

TEST_F(ButtonTint, DisabledColourFadesInRealTimeEvenWhenPaused) {
    button->colors.fadeDuration = 0.1f;
    world.time().SetTimeScale(0.0f);
    button->interactable = false;
    driver.Step(3);  // 3/60 s of the 0.1 s fade: half way
    const Vec4 half = glm::mix(Vec4(1, 1, 1, 1), Vec4(0.2f, 0.2f, 0.2f, 0.6f), 0.5f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(image->tint()[i], half[i], 1e-4f);
    driver.Step(3);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(image->tint()[i], button->colors.disabledColor[i], 1e-4f);
    EXPECT_EQ(button->currentTint(), image->tint());
}

TEST_F(ButtonTint, NewDisabledColourKeepsTheOthersAndMultiplierScales) {
    // Give the button an opaque white disabled colour, keeping everything else.
    ColorBlock c = button->colors;
    c.disabledColor = {1, 1, 1, 1};
    // The block is edited as a copy and assigned back whole, so the other colours must survive the
    // round trip, as the pressed colour shows.
    button->colors = c;
    button->interactable = false;
    driver.Step();
    EXPECT_EQ(image->tint(), Vec4(1, 1, 1, 1));
    EXPECT_EQ(button->colors.pressedColor, Vec4(0.5f, 0.5f, 0.5f, 1));

    button->interactable = true;
    // The multiplier applies to alpha too: white times 0.5 is 0.5 in all four channels, while
    // times 4 is cut back to 1.
    button->colors.colorMultiplier = 0.5f;
    driver.Step();
    EXPECT_EQ(image->tint(), Vec4(0.5f, 0.5f, 0.5f, 0.5f));
    button->colors.colorMultiplier = 4.0f;  // tints stay within 0..1
    driver.Step();
    EXPECT_EQ(image->tint(), Vec4(1, 1, 1, 1));
}

// The tint follows the target graphic rather than the image on the button's own object. Disabling
// the component resets the label to white at once, with no step in between.
TEST_F(ButtonTint, TintsItsTargetGraphicAndClearsItWhenSwitchedOff) {
    Text& label = Element(*canvasObject, "label", {0, 0}, {10, 10}).object().AddComponent<Text>();
    button->targetGraphic = &label;
    button->interactable = false;
    driver.Step();
    EXPECT_EQ(label.tint(), button->colors.disabledColor);
    button->SetEnabled(false);
    EXPECT_EQ(label.tint(), Vec4(1, 1, 1, 1));
}

}  // namespace
