/*
 * Checks decoding of UTF-8 bytes to code points and encoding back to bytes. A table drives the
 * decoder through good and malformed input, where bad bytes must come out as replacement
 * characters. Encoding is then checked by a round trip through that decoder.
 */
#include <gtest/gtest.h>

#include "platform/shared/Utf8.h"

namespace {

using desktop::Utf8;
constexpr char32_t kBad = Utf8::kReplacement;

TEST(Utf8Test, DecodesWellFormedAndReplacesMalformedBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> expected;
    };
    // Each byte of a malformed sequence gives its own replacement, so F4 90 80 80 gives four.
    const Case cases[] = {
        {"ascii", "a 1", {U'a', U' ', U'1'}},
        {"chinese", "关卡 : ", {U'关', U'卡', U' ', U':', U' '}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"lone continuation", "\x80x", {kBad, U'x'}},
        {"cut short at the end", "a\xE5\x85", {U'a', kBad, kBad}},
        {"overlong slash", "\xC0\xAF", {kBad, kBad}},
        {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"bad lead byte", "\xFF", {kBad}},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::Decode(c.text), c.expected) << c.name;
}

TEST(Utf8Test, EncodesWhatItDecodes) {
    for (const char32_t cp : {char32_t{0x41}, char32_t{0x7FF}, char32_t{0x5173}, char32_t{0xFFFD},
                              char32_t{0x1F600}, char32_t{0x10FFFF}})
        EXPECT_EQ(Utf8::Decode(Utf8::Encode(cp)), std::vector<char32_t>{cp})
            << std::hex << static_cast<unsigned>(cp);
    // Surrogates and values above 0x10FFFF encode as the replacement character.
    EXPECT_EQ(Utf8::Encode(0xD800), Utf8::Encode(kBad));
    EXPECT_EQ(Utf8::Encode(0x110000), Utf8::Encode(kBad));
}

}  // namespace
