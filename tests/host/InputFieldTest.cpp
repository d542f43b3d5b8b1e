/*
 * Drives a text field through the headless driver with taps and typed UTF-8, then reads back its
 * text, its focus and which label shows. The fixture sets a field, a text label and a hint on one
 * image, and the tests share pointers to all three. Input waits until the driver steps a frame, so
 * a check made before the step would see the old state.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "host/Input.h"
#include "host/InputField.h"
#include "host/Text.h"

using namespace host;

namespace {

constexpr Vec2 kOnField{960, 540};
constexpr Vec2 kOff{100, 100};

class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        Image& box = ImageAt(*canvasObject, "field");
        field = &box.object().AddComponent<InputField>();
        shown = &Element(box.object(), "text", {0, 0}, {180, 80}).object().AddComponent<Text>();
        hint = &Element(box.object(), "hint", {0, 0}, {180, 80}).object().AddComponent<Text>();
        // Texts catch touches by default, and this label lies over the image, so a tap would hit
        // it instead of the image that carries the field.
        shown->raycastTarget = false;
        hint->raycastTarget = false;
        hint->text = "...";
        field->textComponent = shown;
        field->placeholder = hint;
        driver.Step();
    }
    // A tap's press and release show in two successive frames, hence two steps.
    void Focus() {
        driver.Tap(kOnField);
        driver.Step(2);
    }
    void Type(const std::string& utf8) {
        driver.TypeText(utf8);
        driver.Step();
    }

    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
};

TEST_F(InputFieldTest, TypingGoesInOnlyWhileFocused) {
    // Text typed before the focus is not saved for later: the field below holds "abc好", without
    // "lost".
    Type("lost");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());

    Focus();
    EXPECT_TRUE(field->isFocused());
    Type("abc");
    Type("好");
    EXPECT_EQ(field->text(), "abc好");
    EXPECT_EQ(shown->text, "abc好");
    EXPECT_FALSE(hint->enabled());

    // A press elsewhere takes the keyboard away.
    driver.Tap(kOff);
    driver.Step(2);
    EXPECT_FALSE(field->isFocused());
    Type("x");
    EXPECT_EQ(field->text(), "abc好");
}

// Press and text share one frame, so the field must take the focus before it reads that frame's
// text.
TEST_F(InputFieldTest, TextTypedInThePressFrameArrivesAfterTheFocus) {
    driver.PointerDown(kOnField);
    driver.TypeText("hi");
    driver.Step();
    EXPECT_EQ(field->text(), "hi");
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocus) {
    field->interactable = false;
    Focus();
    EXPECT_FALSE(field->isFocused());
    Type("abc");
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, ClearingShowsThePlaceholderAgain) {
    Focus();
    Type("feedback");
    // The field was focused and nothing has taken that away, so the empty text alone must bring
    // the hint back.
    field->SetText("");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(shown->text, "");
    EXPECT_TRUE(hint->enabled());
}

struct TypingCase {
    const char* name;
    std::string typed;
    bool multiLine;
    std::string text;
};

class Typing : public InputFieldTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, KeepsTheTextValidUtf8) {
    field->multiLine = GetParam().multiLine;
    Focus();
    Type(GetParam().typed);
    EXPECT_EQ(field->text(), GetParam().text);
}

// The literals are split after some hex escapes because an escape takes in every hex digit that
// follows: "\xFFb" would be one escape, not a byte and a "b". Bad sequences vanish whole while
// their neighbours stay, and a backspace removes one character of any byte length, so four bytes
// go at once after the "a".
INSTANTIATE_TEST_SUITE_P(
    Table, Typing,
    ::testing::Values(TypingCase{"ascii", "Hello world", false, "Hello world"},
                      TypingCase{"chinese", "好的!拿到它!", false, "好的!拿到它!"},
                      TypingCase{"backspace_takes_a_whole_character", "好的\b", false, "好"},
                      TypingCase{"backspace_on_four_byte_character", "a\xF0\x9F\x98\x80\b", false,
                                 "a"},
                      TypingCase{"backspace_on_empty", "\b\bok", false, "ok"},
                      TypingCase{"malformed_bytes_dropped",
                                 "a\xFF"
                                 "b\xC0\x80"
                                 "c\xED\xA0\x80"
                                 "d\xE5\xA5",
                                 false, "abcd"},
                      TypingCase{"controls_dropped",
                                 "a\tb\rc\x7F"
                                 "d",
                                 false, "abcd"},
                      TypingCase{"line_break_dropped_on_one_line", "a\nb", false, "ab"},
                      TypingCase{"line_break_kept_on_many_lines", "a\nb", true, "a\nb"},
                      TypingCase{"backspace_removes_a_line_break", "a\n\b", true, "a"}),
    [](const ::testing::TestParamInfo<TypingCase>& p) { return p.param.name; });

}  // namespace
