/*
 * Bakes characters of one font into distance fields on demand and packs them into a single picture
 * in main memory. Load picks the font and its metrics; Get then answers from the map or has Bake
 * make the field, find it a spot with Place and copy it in. Each copy widens a range of changed
 * rows, which TakeDirtyRows hands over and empties, so that just those need uploading. When no
 * room is left, StartOver drops the glyphs and raises the generation, since earlier texture
 * coordinates no longer hold.
 */
#include "platform/shared/GlyphAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cstring>

#include "platform/shared/GlyphField.h"

namespace desktop {
namespace {

// The character a font must have to show the interface's texts.
constexpr char32_t kCjkProbe = U'关';
constexpr int kGap = 1;  // between packed glyphs, so filtering never reads a neighbour

}  // namespace

GlyphAtlas::GlyphAtlas(int size)
    : size_(size), pixels_(static_cast<size_t>(size) * static_cast<size_t>(size), 0) {}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::Load(host::FontSource& source, std::string& error) {
    // A collection (.ttc) holds several faces; the first is the regular one.
    const auto usable = [](const host::FontSource::Bytes& data) {
        // The offset is negative when the data holds no such face; glyph index 0 stands for a
        // missing character.
        const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
        stbtt_fontinfo info{};
        return offset >= 0 && stbtt_InitFont(&info, data.data(), offset) &&
               stbtt_FindGlyphIndex(&info, static_cast<int>(kCjkProbe)) != 0;
    };
    host::FontSource::Bytes data = source.Load(usable, error);
    if (data.empty()) return false;
    auto info = std::make_unique<stbtt_fontinfo>();
    fontData_ = std::move(data);
    // The font info points into the data, so it is made at the data's final home.
    stbtt_InitFont(info.get(), fontData_.data(), stbtt_GetFontOffsetForIndex(fontData_.data(), 0));
    font_ = std::move(info);
    scale_ = stbtt_ScaleForPixelHeight(font_.get(), kBakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(font_.get(), &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    descent_ = static_cast<float>(descent) * scale_;
    // Descent is negative, so subtracting it adds: with ascent 880, descent -120 and no gap, the
    // scale is 48 / 1000 = 0.048 and the line step 48 pixels.
    lineHeight_ = static_cast<float>(ascent - descent + gap) * scale_;
    // Also forgets the empty glyphs that Get stored while no font was loaded.
    StartOver();
    return true;
}

bool GlyphAtlas::HasCharacter(char32_t codepoint) const {
    return font_ && stbtt_FindGlyphIndex(font_.get(), static_cast<int>(codepoint)) != 0;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right) const {
    if (!font_) return 0.0f;
    return static_cast<float>(stbtt_GetCodepointKernAdvance(font_.get(), static_cast<int>(left),
                                                            static_cast<int>(right))) *
           scale_;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    // Bake runs before the insertion, so a StartOver inside it cannot wipe the new entry, but it
    // does invalidate references returned earlier.
    return glyphs_.emplace(codepoint, Bake(codepoint)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Bake(char32_t codepoint) {
    Glyph g;
    if (!font_) return g;
    ++bakes_;
    const int index = stbtt_FindGlyphIndex(font_.get(), static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(font_.get(), index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale_;

    const GlyphField field = GlyphField::Bake(*font_, scale_, index, kSpread);
    if (field.pixels.empty()) return g;  // blank, like a space
    const int w = field.width, h = field.height;
    int x = 0, y = 0;
    if (!Place(w, h, x, y)) {
        // Full: the glyphs baked so far give way to the ones now in use.
        StartOver();
        Place(w, h, x, y);
    }
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(y + row) * static_cast<size_t>(size_) +
                             static_cast<size_t>(x)],
                    &field.pixels[static_cast<size_t>(row) * static_cast<size_t>(w)],
                    static_cast<size_t>(w));
    // An empty range begins at this glyph rather than at 0; otherwise the range grows: rows [10,
    // 60) and a glyph at row 100 of height 40 give [10, 140).
    dirtyFirst_ = dirtyEnd_ > dirtyFirst_ ? std::min(dirtyFirst_, y) : y;
    dirtyEnd_ = std::max(dirtyEnd_, y + h);

    const float inv = 1.0f / static_cast<float>(size_);
    g.offset = {static_cast<float>(field.left), static_cast<float>(field.top)};
    g.size = {static_cast<float>(w), static_cast<float>(h)};
    g.uvMin = {static_cast<float>(x) * inv, static_cast<float>(y) * inv};
    g.uvMax = {static_cast<float>(x + w) * inv, static_cast<float>(y + h) * inv};
    return g;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + kGap > size_ || height + kGap > size_) return false;
    // A glyph too wide for the rest of the row opens a new one: at size 2048 with shelfX_ 2020, a
    // width of 40 needs 2061, so packing moves down by the tallest height in the row, gap
    // included.
    if (shelfX_ + width + kGap > size_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kGap > size_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height + kGap);
    return true;
}

void GlyphAtlas::StartOver() {
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    // The whole picture counts as changed, so that the cleared rows also replace what was uploaded
    // before.
    dirtyFirst_ = 0;
    dirtyEnd_ = size_;
    ++generation_;
}

void GlyphAtlas::TakeDirtyRows(int& first, int& end) {
    first = dirtyFirst_;
    end = dirtyEnd_;
    dirtyFirst_ = dirtyEnd_ = 0;
}

}  // namespace desktop
