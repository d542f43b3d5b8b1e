#pragma once
// UTF-8 to code points and back. A malformed byte sequence decodes to U+FFFD, one per bad
// byte, so text from any source lays out without reading past its end.

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static std::vector<char32_t> Decode(std::string_view text);
    // Code points beyond U+10FFFF and surrogates encode as U+FFFD.
    static std::string Encode(char32_t codepoint);
};

}  // namespace desktop
