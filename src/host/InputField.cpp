#include "host/InputField.h"

#include <cstdint>

#include "host/Input.h"
#include "host/Interface.h"
#include "host/World.h"

namespace host {

namespace {

// Decodes one UTF-8 sequence at `pos` and moves past it; returns false for a malformed one
// (then `pos` moves past its first byte only).
bool DecodeOne(std::string_view s, size_t& pos, char32_t& out) {
    const auto byte = [&](size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(pos);
    if (lead < 0x80) {
        out = lead;
        ++pos;
        return true;
    }
    // Sequence length, smallest value it may carry, and the payload bits of the lead byte.
    size_t length = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        smallest = 0x80;
        out = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        smallest = 0x800;
        out = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        smallest = 0x10000;
        out = lead & 0x07u;
    } else {
        ++pos;
        return false;
    }
    if (pos + length > s.size()) {
        ++pos;
        return false;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        out = (out << 6) | (byte(pos + i) & 0x3Fu);
    }
    // Overlong forms, surrogate halves and values past Unicode are not characters.
    if (out < smallest || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += length;
    return true;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

void PopLastCharacter(std::string& s) {
    while (!s.empty() && (static_cast<std::uint8_t>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    Refresh();
}

bool InputField::isFocused() const {
    return isActiveAndEnabled() && interactable && world().Get<Interface>().selected() == this;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnTextTyped(std::string_view utf8) {
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        char32_t c = 0;
        if (!DecodeOne(utf8, pos, c)) continue;
        if (c == static_cast<char32_t>(Input::kBackspace))
            PopLastCharacter(text_);
        else if (c == U'\n') {
            if (multiLine) text_.push_back('\n');
        } else if (!IsControl(c))
            text_.append(utf8.substr(start, pos - start));
    }
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace host
