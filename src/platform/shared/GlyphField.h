#pragma once
// A glyph's signed distance field: 128 on the outline, rising inside and falling outside by
// 128 / spread a pixel, `spread` pixels of margin around the glyph's box. Made from the glyph
// drawn three times finer and an exact distance transform of that drawing: about four times
// faster than measuring each pixel against every curve of the outline (a Chinese character
// has a great many), and within a few hundredths of a pixel of it on average.

#include <cstdint>
#include <vector>

struct stbtt_fontinfo;

namespace desktop {

struct GlyphField {
    int width = 0;
    int height = 0;
    // The top-left corner from the pen on the baseline, y down, in pixels.
    int left = 0;
    int top = 0;
    // Rows top first; empty for a blank glyph (a space).
    std::vector<std::uint8_t> pixels;

    static GlyphField Bake(const stbtt_fontinfo& font, float scale, int glyph, int spread);
};

}  // namespace desktop
