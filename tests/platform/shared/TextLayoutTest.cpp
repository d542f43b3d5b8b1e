#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/desktop/FontLocator.h"
#include "platform/shared/TextLayout.h"

namespace {

using desktop::GlyphAtlas;
using desktop::TextLayout;

// The interface font is a dependency of the game (fonts-wqy-microhei), so its absence fails.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(atlas.Load(font, error)) << error;
    }

    static host::Rect Extent(const std::vector<TextLayout::Quad>& quads) {
        host::Vec2 lo(1e9f), hi(-1e9f);
        for (const auto& q : quads) {
            lo = glm::min(lo, q.rect.min);
            hi = glm::max(hi, q.rect.max());
        }
        return host::Rect::FromCorners(lo, hi);
    }

    desktop::FontLocator font;
    GlyphAtlas atlas;
};

TEST_F(TextLayoutTest, AlignsTheBlockInsideTheBox) {
    const host::Rect box{{0, 0}, {400, 200}};
    for (const host::Vec2 align : {host::Vec2(0, 1), host::Vec2(0.5f, 0.5f), host::Vec2(1, 0)}) {
        SCOPED_TRACE(testing::Message() << align.x << "," << align.y);
        const auto quads = TextLayout::Lay(atlas, "任务完成", 32, box, align);
        ASSERT_EQ(quads.size(), 4u);
        const host::Rect e = Extent(quads);
        // Left, centre or right; top, middle or bottom, within a glyph's side bearing.
        const float x = box.min.x + (box.size.x - e.size.x) * align.x;
        EXPECT_NEAR(e.min.x, x, 6.0f);
        const float lineHeight = atlas.lineHeight() * 32 / GlyphAtlas::kBakeSize;
        const float top = box.max().y - (box.size.y - lineHeight) * (1 - align.y);
        EXPECT_LE(e.max().y, top + 1.0f);
        EXPECT_GE(e.min.y, top - lineHeight - 1.0f);
    }
}

// Long lines wrap at the box's width: after a space where there is one, anywhere in Chinese.
TEST_F(TextLayoutTest, WrapsAtTheBoxWidth) {
    const float size = 20;
    const host::Rect narrow{{0, 0}, {90, 400}};
    for (const std::string text : {"alpha beta gamma delta", "关卡关卡关卡关卡关卡关卡"}) {
        SCOPED_TRACE(text);
        const auto quads = TextLayout::Lay(atlas, text, size, narrow, {0, 1});
        std::vector<float> rows;
        for (const auto& q : quads) {
            EXPECT_LE(q.rect.max().x, narrow.max().x + 2.0f);
            const float row = std::round(q.rect.max().y / 10.0f);
            if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
        }
        EXPECT_GE(rows.size(), 2u);
    }
    // No word is cut in two: "alpha" stays on one line, so the first line holds 5 letters.
    const auto words = TextLayout::Lay(atlas, "alpha beta", size, {{0, 0}, {70, 400}}, {0, 1});
    ASSERT_EQ(words.size(), 9u);
    EXPECT_NEAR(words[4].rect.max().y, words[0].rect.max().y, 8.0f);
    EXPECT_LT(words[5].rect.max().y, words[0].rect.min.y);
}

TEST_F(TextLayoutTest, NewlinesStartLinesAndSpacesDrawNothing) {
    const auto quads = TextLayout::Lay(atlas, "关\n卡 :", 30, {{0, 0}, {500, 500}}, {0, 1});
    ASSERT_EQ(quads.size(), 3u);  // 关, 卡 and the colon
    EXPECT_LT(quads[1].rect.max().y, quads[0].rect.min.y + 2.0f);
    EXPECT_NEAR(quads[1].rect.min.x, quads[0].rect.min.x, 3.0f);
}

// Glyphs are baked when first asked for, into distinct places of the atlas.
TEST_F(TextLayoutTest, GlyphsAreBakedOnDemand) {
    int first = 0, end = 0;
    atlas.TakeDirtyRows(first, end);
    const auto& a = atlas.Get(U'完');
    atlas.TakeDirtyRows(first, end);
    EXPECT_LT(first, end) << "baking a glyph changes rows of the atlas";
    const auto& b = atlas.Get(U'成');
    EXPECT_GT(a.size.x, 0.0f);
    EXPECT_TRUE(a.uvMin != b.uvMin);
    atlas.Get(U'完');
    atlas.TakeDirtyRows(first, end);
    atlas.Get(U'完');
    atlas.TakeDirtyRows(first, end);
    EXPECT_EQ(first, end) << "a glyph already baked is not baked again";
}

// A full atlas starts over rather than failing, and says so by its generation.
TEST(GlyphAtlasTest, StartsOverWhenFull) {
    GlyphAtlas small(128);
    desktop::FontLocator font;
    std::string error;
    ASSERT_TRUE(small.Load(font, error)) << error;
    const unsigned generation = small.generation();
    for (char32_t c = U'一'; c < U'一' + 40; ++c) small.Get(c);
    EXPECT_GT(small.generation(), generation);
    const auto& g = small.Get(U'关');
    EXPECT_LE(g.uvMax.x, 1.0f);
    EXPECT_LE(g.uvMax.y, 1.0f);
}

// Offers one font that has no Chinese characters, and then nothing.
class LatinOnlyFont final : public host::FontSource {
public:
    Bytes Load(const std::function<bool(const Bytes&)>& usable, std::string& error) override {
        std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        offered = !bytes.empty();
        if (offered && usable(bytes)) return bytes;
        error = "refused";
        return {};
    }
    bool offered = false;
};

TEST(GlyphAtlasTest, RefusesFontsWithoutChineseCharacters) {
    GlyphAtlas atlas;
    LatinOnlyFont latin;
    std::string error;
    EXPECT_FALSE(atlas.Load(latin, error));
    EXPECT_TRUE(latin.offered) << "the Latin font is installed with the build tools";
    EXPECT_FALSE(atlas.loaded());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(TextLayout::Lay(atlas, "abc", 20, {{0, 0}, {100, 100}}, {0, 1}).empty());
}

}  // namespace
