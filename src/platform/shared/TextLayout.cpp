/*
 * Turns UTF-8 text into textured rectangles, one per visible glyph, in a space where y grows
 * upwards. Lay decodes the text, has BreakLines wrap it to the box's width, then walks a pen along
 * each line. Both measure with Advance at the same scale, so the widths used for wrapping and
 * aligning match where the pen goes.
 */
#include "platform/shared/TextLayout.h"

#include <cmath>

#include "platform/shared/Utf8.h"

namespace desktop {

// A `next` of 0 means nothing follows, so no kerning is added.
float TextLayout::Advance(GlyphAtlas& atlas, char32_t c, char32_t next, float scale) {
    float a = atlas.Get(c).advance;
    if (next) a += atlas.Kerning(c, next);
    return a * scale;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(GlyphAtlas& atlas,
                                                     const std::vector<char32_t>& text, float scale,
                                                     float maxWidth) {
    // Starting with one line keeps back() valid; empty text still counts as one line high.
    std::vector<Line> lines(1);
    auto width = [&](const std::vector<char32_t>& chars) {
        float w = 0.0f;
        for (size_t i = 0; i < chars.size(); ++i)
            w += Advance(atlas, chars[i], i + 1 < chars.size() ? chars[i + 1] : 0, scale);
        return w;
    };
    for (char32_t c : text) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        const float step = Advance(atlas, c, 0, scale);
        // A space may hang past the edge; anything else that does not fit starts a new line.
        if (c != U' ' && !line.chars.empty() && line.width + step > maxWidth + 0.01f) {
            Line next;
            size_t space = line.chars.size();
            while (space > 0 && line.chars[space - 1] != U' ') --space;
            // Carries the unfinished word down: when "e" does not fit after "ab cd", space is 3,
            // "cd" moves and the lines become "ab" and "cde". With no space, or one just before
            // `c`, only `c` moves.
            if (space > 0 && space < line.chars.size()) {
                next.chars.assign(line.chars.begin() + static_cast<ptrdiff_t>(space),
                                  line.chars.end());
                line.chars.resize(space);
            }
            while (!line.chars.empty() && line.chars.back() == U' ') line.chars.pop_back();
            line.width = width(line.chars);
            next.chars.push_back(c);
            next.width = width(next.chars);
            // Comes last because growing the vector may leave `line` dangling.
            lines.push_back(std::move(next));
            continue;
        }
        line.chars.push_back(c);
        // Measured afresh, since the new character can kern with the one before it.
        line.width = width(line.chars);
    }
    return lines;
}

std::vector<TextLayout::Quad> TextLayout::Lay(GlyphAtlas& atlas, std::string_view utf8,
                                              float pixelSize, const host::Rect& box,
                                              host::Vec2 align) {
    std::vector<Quad> quads;
    if (!atlas.loaded() || pixelSize <= 0.0f) return quads;
    const float scale = pixelSize / GlyphAtlas::kBakeSize;
    const std::vector<Line> lines = BreakLines(atlas, Utf8::Decode(utf8), scale, box.size.x);

    const float lineStep = atlas.lineHeight() * scale;
    const float blockHeight = lineStep * static_cast<float>(lines.size());
    // With align.y 1 the block touches the box's top, with 0 its bottom: a 40 high block centred
    // in 100 starts at 70.
    const float top = box.min.y + box.size.y - (box.size.y - blockHeight) * (1.0f - align.y);
    float baseline = top - atlas.ascent() * scale;
    for (const Line& line : lines) {
        // Whole pixels for the pen keep the glyphs from blurring between pixel columns.
        float pen = std::round(box.min.x + (box.size.x - line.width) * align.x);
        const float y = std::round(baseline);
        for (size_t i = 0; i < line.chars.size(); ++i) {
            const char32_t c = line.chars[i];
            const GlyphAtlas::Glyph g = atlas.Get(c);
            if (g.size.x > 0.0f) {
                Quad q;
                // offset.y runs downwards from the baseline to the glyph's top, so adding the
                // height reaches its bottom edge.
                q.rect.min = {pen + g.offset.x * scale, y - (g.offset.y + g.size.y) * scale};
                q.rect.size = g.size * scale;
                q.uvMin = g.uvMin;
                q.uvMax = g.uvMax;
                quads.push_back(q);
            }
            pen += Advance(atlas, c, i + 1 < line.chars.size() ? line.chars[i + 1] : 0, scale);
        }
        // Steps the unrounded baseline, so rounding errors don't build up over lines.
        baseline -= lineStep;
    }
    return quads;
}

}  // namespace desktop
