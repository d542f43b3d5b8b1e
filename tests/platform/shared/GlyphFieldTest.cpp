#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <cstdlib>
#include <string>

#include "platform/desktop/FontLocator.h"
#include "platform/shared/GlyphField.h"
#include "platform/shared/Utf8.h"

namespace {

// The field made from the finer drawing against the font library's exact one, which measures
// every pixel against every curve: the same box, and the same distances to within a small
// part of a pixel (128 / 6 units a pixel), on Latin letters, digits and Chinese characters.
TEST(GlyphFieldTest, MatchesTheExactFieldOfTheOutline) {
    desktop::FontLocator locator;
    std::string error;
    const auto bytes = locator.Load([](const auto& b) { return !b.empty(); }, error);
    ASSERT_FALSE(bytes.empty()) << error;
    stbtt_fontinfo font{};
    ASSERT_TRUE(stbtt_InitFont(&font, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)));
    constexpr int kSpread = 6;
    const float scale = stbtt_ScaleForPixelHeight(&font, 48.0f);
    long pixels = 0, totalError = 0, far = 0;
    for (const char32_t c : desktop::Utf8::Decode("Ag@%08任务完成剃光胡子关。…")) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        const int glyph = stbtt_FindGlyphIndex(&font, static_cast<int>(c));
        int w = 0, h = 0, x = 0, y = 0;
        unsigned char* exact =
            stbtt_GetGlyphSDF(&font, scale, glyph, kSpread, 128, 128.0f / kSpread, &w, &h, &x, &y);
        const desktop::GlyphField field = desktop::GlyphField::Bake(font, scale, glyph, kSpread);
        ASSERT_NE(exact, nullptr);
        ASSERT_EQ(field.width, w);
        ASSERT_EQ(field.height, h);
        EXPECT_EQ(field.left, x);
        EXPECT_EQ(field.top, y);
        ASSERT_EQ(field.pixels.size(), static_cast<size_t>(w) * static_cast<size_t>(h));
        for (size_t i = 0; i < field.pixels.size(); ++i) {
            const int e = std::abs(static_cast<int>(field.pixels[i]) - static_cast<int>(exact[i]));
            totalError += e;
            far += e > 10 ? 1 : 0;
        }
        pixels += w * h;
        stbtt_FreeSDF(exact, nullptr);
    }
    EXPECT_LT(static_cast<double>(totalError) / static_cast<double>(pixels), 2.5);
    EXPECT_LT(static_cast<double>(far) / static_cast<double>(pixels), 0.001);
    // A space has no outline and no field.
    EXPECT_TRUE(desktop::GlyphField::Bake(font, scale, stbtt_FindGlyphIndex(&font, ' '), kSpread)
                    .pixels.empty());
}

}  // namespace
