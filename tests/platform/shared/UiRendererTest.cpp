#include <gtest/gtest.h>

#include <map>

#include "host/Button.h"
#include "host/Camera.h"
#include "host/Cameras.h"
#include "host/Canvas.h"
#include "host/Image.h"
#include "host/RectMask.h"
#include "host/RectTransform.h"
#include "host/RenderTexture.h"
#include "host/Sprite.h"
#include "host/SceneBuild.h"
#include "host/Text.h"
#include "platform/desktop/DrawingFixture.h"
#include "platform/shared/FrameRenderer.h"
#include "platform/shared/GlyphAtlas.h"

namespace desktop_test {
namespace {

const Rgb kWhitePx{255, 255, 255};
const Rgb kBlackPx{0, 0, 0};

// A canvas whose units are the test window's pixels, over a black view.
class UiRendererTest : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        MakeCamera({0, 0, -5}, host::Vec4(0, 0, 0, 1));
        host::SceneObject& root = world.CreateObject("canvas");
        auto& canvas = root.AddComponent<host::Canvas>();
        canvas.referenceResolution = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
        canvas_ = &root;
    }

    // An element centred at `centre` (pixels) of `size`.
    host::SceneObject& Element(host::Vec2 centre, host::Vec2 size) {
        host::SceneObject& o = canvas_->CreateChild("element");
        auto& rt = o.AddComponent<host::RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = centre;
        rt.sizeDelta = size;
        return o;
    }

    host::Text& MakeText(const std::string& text, host::Vec2 centre, host::Vec2 size,
                         int fontSize) {
        auto& t = Element(centre, size).AddComponent<host::Text>();
        t.text = text;
        t.fontSize = fontSize;
        t.color = host::Vec4(1.0f);
        t.alignment = host::Text::Alignment::MiddleCenter;
        return t;
    }

    // Which pixels of the rectangle are lit, as a mask.
    static std::vector<bool> Mask(const host::Texture& picture, int x0, int y0, int x1, int y1) {
        std::vector<bool> out;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) out.push_back(Pixel(picture, x, y)[0] > 128);
        return out;
    }

    host::SceneObject* canvas_ = nullptr;
};

// The system's own texts draw glyphs inside their rectangle and nothing outside it.
TEST_F(UiRendererTest, TextsDrawGlyphPixelsInTheirRectangle) {
    for (const std::string text : {"关卡 : 1", "任务完成"}) {
        SCOPED_TRACE(text);
        host::Text& t = MakeText(text, {160, 120}, {240, 60}, 40);
        const auto picture = DrawFrame();
        const int lit = CountNear(*picture, 40, 90, 280, 150, kWhitePx, 100);
        EXPECT_GT(lit, 300);
        EXPECT_EQ(CountNear(*picture, 0, 0, kWidth, kHeight, kWhitePx, 100), lit);
        t.object().SetActive(false);
    }
}

// Real glyphs, not the font's missing-glyph box: two different characters draw different
// shapes, and the font found holds the characters the interface uses.
TEST_F(UiRendererTest, ChineseCharactersHaveTheirOwnShapes) {
    host::Text& t = MakeText("关", {160, 120}, {100, 100}, 64);
    const auto first = DrawFrame();
    t.text = "卡";
    const auto second = DrawFrame();
    const auto a = Mask(*first, 110, 70, 210, 170);
    const auto b = Mask(*second, 110, 70, 210, 170);
    int differ = 0, litA = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        differ += a[i] != b[i] ? 1 : 0;
        litA += a[i] ? 1 : 0;
    }
    EXPECT_GT(litA, 200);
    EXPECT_GT(differ, litA / 3);
    for (const char32_t c : {U'关', U'卡', U'任', U'务', U'完', U'成'})
        EXPECT_TRUE(backend.font().HasCharacter(c)) << "U+" << std::hex << static_cast<int>(c);
}

// Each fill at 0.5 covers the half of its rectangle its method and origin name.
TEST_F(UiRendererTest, FilledImageAtHalfCoversHalfItsRectangle) {
    using Fill = host::Image::FillMethod;
    using Origin = host::Image::FillOrigin;
    struct Case {
        const char* name;
        Fill method;
        Origin origin;
        bool clockwise;
        // The half that is covered: x0, y0, x1, y1 within the 100 x 100 rectangle.
        int x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"horizontal from left", Fill::Horizontal, Origin::Left, true, 0, 0, 50, 100},
        {"horizontal from right", Fill::Horizontal, Origin::Right, true, 50, 0, 100, 100},
        {"vertical from bottom", Fill::Vertical, Origin::Bottom, true, 0, 0, 100, 50},
        {"vertical from top", Fill::Vertical, Origin::Top, true, 0, 50, 100, 100},
        {"radial from bottom, clockwise", Fill::Radial360, Origin::Bottom, true, 0, 0, 50, 100},
        {"radial from bottom, counter-clockwise", Fill::Radial360, Origin::Bottom, false, 50, 0,
         100, 100},
        {"radial from top, clockwise", Fill::Radial360, Origin::Top, true, 50, 0, 100, 100},
    };
    const int left = 110, bottom = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& image = Element({160, 120}, {100, 100}).AddComponent<host::Image>();
        image.type = host::Image::Type::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(0.5f);
        const auto picture = DrawFrame();
        const int whole = CountNear(*picture, left, bottom, left + 100, bottom + 100, kWhitePx, 10);
        EXPECT_NEAR(whole, 5000, 150);
        const int inHalf = CountNear(*picture, left + c.x0, bottom + c.y0, left + c.x1,
                                     bottom + c.y1, kWhitePx, 10);
        EXPECT_NEAR(inHalf, 5000, 150);
        image.object().SetActive(false);
    }
}

// A sprite's picture is drawn times the image's colour.
TEST_F(UiRendererTest, ImageShowsItsSpriteTinted) {
    auto texture = std::make_shared<host::Texture>(2, 1, host::Texture::Format::RGBA32);
    texture->pixels() = {255, 255, 255, 255, 0, 255, 0, 255};  // white, then green
    auto& image = Element({160, 120}, {100, 50}).AddComponent<host::Image>();
    image.sprite = host::Sprite::FromTexture(texture);
    image.color = host::Vec4(1.0f, 0.0f, 1.0f, 1.0f);  // magenta
    const auto picture = DrawFrame();
    EXPECT_EQ(Pixel(*picture, 115, 120), (Rgb{255, 0, 255}));  // white times magenta
    EXPECT_EQ(Pixel(*picture, 205, 120), kBlackPx);            // green times magenta
}

// A rectangle mask cuts what lies below it to its rectangle.
TEST_F(UiRendererTest, MaskCutsChildrenToItsRectangle) {
    host::SceneObject& window = Element({160, 120}, {100, 100});
    window.AddComponent<host::RectMask>();
    host::SceneObject& strip = window.CreateChild("strip");
    auto& rt = strip.AddComponent<host::RectTransform>();
    rt.sizeDelta = {300, 40};  // three times as wide as the window
    strip.AddComponent<host::Image>();
    const auto picture = DrawFrame();
    EXPECT_EQ(CountNear(*picture, 0, 0, kWidth, kHeight, kWhitePx, 10), 100 * 40);
    EXPECT_EQ(Pixel(*picture, 150, 120), kWhitePx);
    EXPECT_EQ(Pixel(*picture, 105, 120), kBlackPx);
}

// A picture whose pixels do not fill its size is drawn as its plain colour, not read past.
TEST_F(UiRendererTest, PictureWithTooFewPixelsDrawsPlainColour) {
    auto texture = std::make_shared<host::Texture>(64, 64, host::Texture::Format::RGBA32);
    texture->pixels().resize(3);
    auto& image = Element({160, 120}, {50, 50}).AddComponent<host::Image>();
    image.sprite = host::Sprite::FromTexture(texture);
    image.color = host::Vec4(0, 1, 0, 1);
    EXPECT_EQ(Pixel(*DrawFrame(), 160, 120), (Rgb{0, 255, 0}));
}

// A button shows its state's colour: a disabled one its disabled colour once the fade is over.
TEST_F(UiRendererTest, ButtonShowsItsStateColour) {
    host::SceneObject& o = Element({160, 120}, {120, 60});
    o.AddComponent<host::Image>();
    auto& button = o.AddComponent<host::Button>();
    button.colors.disabledColor = host::Vec4(0.5f, 0.25f, 1.0f, 1.0f);
    for (const bool interactable : {true, false}) {
        SCOPED_TRACE(interactable ? "interactable" : "not interactable");
        button.interactable = interactable;
        for (int i = 0; i < 12; ++i) DrawFrame();  // past the 0.1 s fade
        const Rgb expected = interactable ? kWhitePx : Rgb{128, 64, 255};
        const Rgb p = Pixel(*DrawFrame(), 160, 120);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], expected[k], 2);
    }
}

// An opaque plain picture over the whole screen, like a closed loading curtain, hides the
// cameras' pictures: the camera drawing onto the screen is skipped, one drawing into a
// picture is still drawn, and what lies above the curtain still shows. A curtain not quite
// opaque, not quite covering, or showing a sprite hides nothing.
TEST_F(UiRendererTest, AClosedCurtainHidesTheSceneButNotPicturesBeingDrawn) {
    host::Camera& offscreen = MakeCamera({0, 100, -5}, host::Vec4(0, 0, 1, 1));
    offscreen.targetTexture = std::make_shared<host::RenderTexture>(16, 16, 16);
    const host::Vec2 screen{static_cast<float>(kWidth), static_cast<float>(kHeight)};
    auto& curtain = Element(screen * 0.5f, screen).AddComponent<host::Image>();
    auto& above = Element({40, 40}, {20, 20}).AddComponent<host::Image>();
    above.color = host::Vec4(1.0f);
    auto texture = std::make_shared<host::Texture>(1, 1, host::Texture::Format::RGBA32);
    texture->pixels() = {255, 255, 255, 255};
    const struct {
        const char* what;
        float alpha;
        host::Vec2 size;
        bool sprite;
        int cameras;
    } cases[] = {
        {"closed", 1.0f, screen, false, 1},
        {"still fading", 0.98f, screen, false, 2},
        {"a pixel short", 1.0f, screen - host::Vec2(2, 0), false, 2},
        {"a sprite", 1.0f, screen, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        curtain.color = host::Vec4(0.5f, 0.25f, 0.0f, c.alpha);
        curtain.sprite = c.sprite ? host::Sprite::FromTexture(texture) : nullptr;
        curtain.object().GetComponent<host::RectTransform>()->sizeDelta = c.size;
        const auto picture = DrawFrame();
        EXPECT_EQ(backend.lastFrame().cameras, c.cameras);
        EXPECT_EQ(Pixel(*picture, 40, 40), kWhitePx);
        if (c.cameras == 1) {
            EXPECT_EQ(Pixel(*picture, 160, 120), (Rgb{128, 64, 0}));
        }
    }
}

// With no camera drawing onto the screen there is no scene to draw: the screen is black under
// the interface, and a camera drawing into a picture is still drawn.
TEST_F(UiRendererTest, WithoutACameraOnTheScreenOnlyPicturesAreDrawn) {
    host::Camera& onScreen = *world.Get<host::Cameras>().all().front();
    onScreen.backgroundColor = host::Vec4(1, 0, 0, 1);
    host::Camera& offscreen = MakeCamera({0, 100, -5}, host::Vec4(0, 0, 1, 1));
    offscreen.targetTexture = std::make_shared<host::RenderTexture>(16, 16, 16);
    Element({40, 40}, {20, 20}).AddComponent<host::Image>().color = host::Vec4(1.0f);
    const struct {
        const char* what;
        bool enabled;
        bool intoPicture;
        bool hidden;
    } cases[] = {
        {"on the screen", true, false, false},
        {"switched off", false, false, true},
        {"drawing into a picture", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        onScreen.SetEnabled(c.enabled);
        onScreen.targetTexture =
            c.intoPicture ? std::make_shared<host::RenderTexture>(16, 16, 16) : nullptr;
        const auto picture = DrawFrame();
        EXPECT_EQ(backend.lastFrame().sceneHidden, c.hidden);
        EXPECT_EQ(backend.lastFrame().cameras, c.enabled ? 2 : 1);
        EXPECT_EQ(Pixel(*picture, 160, 120), c.hidden ? kBlackPx : (Rgb{255, 0, 0}));
        EXPECT_EQ(Pixel(*picture, 40, 40), kWhitePx);
    }
}

// A scene with one large picture, painted in bands of white rows.
host::SceneBuild BuildGallery(host::Scene& scene, host::World&,
                              std::shared_ptr<host::Texture> picture) {
    host::SceneObject& root = scene.CreateRoot("canvas");
    root.AddComponent<host::Canvas>();
    host::SceneObject& frame = root.CreateChild("picture");
    frame.AddComponent<host::RectTransform>().sizeDelta = {400, 400};
    frame.AddComponent<host::Image>().sprite = host::Sprite::FromTexture(std::move(picture));
    co_return;
}

// Built in slices, a scene's large picture is painted behind the curtain a few bands a
// frame, no more pixels a frame than a frame may paint, and shows whole from the scene's
// first frame.
TEST_F(UiRendererTest, ALargePictureIsPaintedAFewBandsAFrameBehindTheCurtain) {
    constexpr int kSide = 512, kBandRows = 8;
    int frame = 0;
    std::map<int, int> bandsInFrame;
    auto picture = std::make_shared<host::Texture>(
        kSide, kSide, host::Texture::Format::RGBA32, false, kBandRows,
        [&](std::vector<std::uint8_t>& pixels, int first, int end) {
            ++bandsInFrame[frame];
            std::fill(pixels.begin() + first * kSide * 4, pixels.begin() + end * kSide * 4, 255);
        });
    world.RegisterSlicedScene("gallery", [picture](host::Scene& scene, host::World& w) {
        return BuildGallery(scene, w, picture);
    });
    world.SetSlicedBuilds(true);
    world.LoadScene("gallery");
    for (; frame < 100 && world.activeSceneName() != "gallery"; ++frame)
        backend.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(world.activeSceneName(), "gallery");
    EXPECT_TRUE(picture->painted());
    int bands = 0;
    for (const auto& [f, n] : bandsInFrame) {
        EXPECT_LE(n * kSide * kBandRows, desktop::FrameRenderer::kPicturePixelsPerFrame)
            << "frame " << f;
        bands += n;
    }
    EXPECT_EQ(bands, kSide / kBandRows) << "each band painted once";
    EXPECT_GE(bandsInFrame.size(), 4u);
    EXPECT_EQ(Pixel(*DrawFrame(), kWidth / 2, kHeight / 2), kWhitePx);
}

}  // namespace
}  // namespace desktop_test
