#pragma once
// Places a text's glyphs in a rectangle: lines broken at newlines and wrapped at the
// rectangle's width (after a space where there is one, else before the character that does
// not fit, as Chinese text wraps anywhere), the block aligned inside the rectangle.
// Rectangles are in pixels, y up.

#include <string_view>
#include <vector>

#include "host/Math.h"
#include "host/Rect.h"
#include "platform/shared/GlyphAtlas.h"

namespace desktop {

class TextLayout {
public:
    struct Quad {
        host::Rect rect;
        host::Vec2 uvMin{0.0f};  // the atlas corner at the quad's top-left
        host::Vec2 uvMax{0.0f};  // and at its bottom-right
    };

    // `align` is 0, 0.5 or 1 across (left, centre, right) and up (bottom, middle, top).
    // `pixelSize` is the font size in pixels. Empty when the atlas has no font.
    static std::vector<Quad> Lay(GlyphAtlas& atlas, std::string_view utf8, float pixelSize,
                                 const host::Rect& box, host::Vec2 align);

private:
    struct Line {
        std::vector<char32_t> chars;
        float width = 0.0f;
    };
    static std::vector<Line> BreakLines(GlyphAtlas& atlas, const std::vector<char32_t>& text,
                                        float scale, float maxWidth);
    static float Advance(GlyphAtlas& atlas, char32_t c, char32_t next, float scale);
};

}  // namespace desktop
