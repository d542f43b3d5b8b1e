#pragma once
// The interface font's glyphs as signed distance fields packed into one single-channel
// picture, baked the first time each character is asked for, so any text the game shows
// draws without a list of characters made in advance. A distance field stays sharp at every
// text size from one bake size. When the picture is full it starts over (the generation
// changes, and quads laid out before then must be laid out again).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/FontSource.h"
#include "host/Math.h"

struct stbtt_fontinfo;

namespace desktop {

class GlyphAtlas {
public:
    // Glyphs are baked this many pixels from the top of the tallest letter to the bottom of
    // the lowest; a pixel of the field spans this many pixels of distance on either side.
    static constexpr float kBakeSize = 48.0f;
    static constexpr int kSpread = 6;

    struct Glyph {
        // Bake-size pixels: the bitmap's top-left corner from the pen on the baseline (y down,
        // as fonts measure), its size, and how far the pen moves on.
        host::Vec2 offset{0.0f};
        host::Vec2 size{0.0f};
        float advance = 0.0f;
        // Texture coordinates of the bitmap, v growing downwards with the rows.
        host::Vec2 uvMin{0.0f};
        host::Vec2 uvMax{0.0f};
    };

    explicit GlyphAtlas(int size = 2048);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The first font `source` offers that has CJK characters; false with the reason otherwise.
    bool Load(host::FontSource& source, std::string& error);
    bool loaded() const { return font_ != nullptr; }
    // A font without the character gives its missing-glyph box.
    const Glyph& Get(char32_t codepoint);
    // Whether the character is baked already; how many bakes there have been.
    bool Holds(char32_t codepoint) const { return glyphs_.count(codepoint) != 0; }
    int bakes() const { return bakes_; }
    bool HasCharacter(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;

    // Bake-size metrics: ascent above the baseline, descent below it (negative), line step.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return lineHeight_; }

    int size() const { return size_; }
    // Rows top first, one byte per pixel; 128 is the outline's edge.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    unsigned generation() const { return generation_; }
    // The rows changed since the last TakeDirtyRows, as [first, end); empty when none.
    void TakeDirtyRows(int& first, int& end);

private:
    Glyph Bake(char32_t codepoint);
    bool Place(int width, int height, int& x, int& y);
    void StartOver();

    int size_;
    std::vector<std::uint8_t> pixels_;
    std::vector<unsigned char> fontData_;
    std::unique_ptr<stbtt_fontinfo> font_;
    float scale_ = 1.0f;
    float ascent_ = 0.0f, descent_ = 0.0f, lineHeight_ = 0.0f;
    std::unordered_map<char32_t, Glyph> glyphs_;
    // Shelf packing: glyphs fill a row left to right; a row is as tall as its tallest glyph.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyFirst_ = 0, dirtyEnd_ = 0;
    unsigned generation_ = 1;
    int bakes_ = 0;
};

}  // namespace desktop
