// Whatever bytes the keyboard delivers, an input field's text stays valid UTF-8 without
// control characters (a line break only where lines are allowed).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/Canvas.h"
#include "host/Image.h"
#include "host/Input.h"
#include "host/InputField.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace {

// An independent strict check: shortest forms only, no surrogates, nothing past U+10FFFF.
bool ValidText(std::string_view s, bool multiLine) {
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<std::uint8_t>(s[i]);
        if (b < 0x80) {
            if ((b < 0x20 && !(multiLine && b == '\n')) || b == 0x7F) return false;
            ++i;
            continue;
        }
        const size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
        if (n == 0 || b > 0xF4 || i + n > s.size()) return false;
        std::uint32_t c = b & (0x7Fu >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto cb = static_cast<std::uint8_t>(s[i + k]);
            if ((cb & 0xC0) != 0x80) return false;
            c = (c << 6) | (cb & 0x3Fu);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < smallest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        if (c >= 0x80 && c < 0xA0) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool multiLine = (data[0] & 1) != 0;
    const std::string_view typed(reinterpret_cast<const char*>(data + 1), size - 1);

    host::World world;
    host::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<host::Canvas>();
    host::SceneObject& box = canvas.CreateChild("field");
    box.AddComponent<host::RectTransform>();
    box.AddComponent<host::Image>();
    auto& field = box.AddComponent<host::InputField>();
    field.multiLine = multiLine;

    host::Input& input = world.Get<host::Input>();
    input.PressPointer({960, 540});
    input.ReleasePointer({960, 540});
    // Typed in two halves over two frames, so a sequence may be split across them.
    input.TypeText(typed.substr(0, typed.size() / 2));
    world.RunFrame(1.0f / 60.0f);
    input.TypeText(typed.substr(typed.size() / 2));
    world.RunFrame(1.0f / 60.0f);
    if (!field.isFocused() || !ValidText(field.text(), multiLine)) std::abort();
    return 0;
}
