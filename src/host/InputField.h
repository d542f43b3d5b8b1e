#pragma once
// A field the player types into. A press on it selects it, which gives it the keyboard until a
// press lands elsewhere; typed text is appended and a backspace deletes the last character
// (a whole UTF-8 sequence). Malformed UTF-8 and control characters are dropped, except a line
// break in a multi-line field, so the text always stays valid UTF-8. The text is shown in
// `textComponent`; `placeholder` is drawn only while the text is empty.

#include <string>
#include <string_view>

#include "host/Graphic.h"
#include "host/Object.h"
#include "host/Selectable.h"
#include "host/Text.h"

namespace host {

class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    bool multiLine = false;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool isFocused() const;

protected:
    void OnEnable() override;
    void OnTextTyped(std::string_view utf8) override;

private:
    void Refresh();

    std::string text_;
};

}  // namespace host
