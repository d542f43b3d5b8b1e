/*
 * Checks what the interface reports for a point and what it hands over for drawing. Tests build
 * small trees of images, texts, masks and canvases on the fixture's canvas, then ask for a hit or
 * for the draw list. Both answers rest on one order, back to front: the graphic drawn last at a
 * point is the one a touch finds. Layout is given in canvas units and results come out in screen
 * pixels, which are equal until a test resizes the screen. The image tests go further and follow
 * fill, sprite and aspect into the drawn rectangle and its texture area.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "host/Interface.h"
#include "host/RectMask.h"
#include "host/Text.h"

using namespace host;

namespace {

// An image at (860, 490)-(1060, 590) inside a panel on the canvas.
struct HitCase {
    const char* name;
    // Applied once the image and its panel exist and before the point is tested, so a case states
    // just its difference from the plain setup.
    std::function<void(Image&, SceneObject& panel, Canvas&)> change;
    Vec2 point;
    bool hit;
};

class HitTest : public UiFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, TellsWhetherATouchIsOnTheInterface) {
    const HitCase& c = GetParam();
    SceneObject& panel = canvasObject->CreateChild("panel");
    Image& image = ImageAt(panel, "image");
    c.change(image, panel, *canvas);
    EXPECT_EQ(ui().IsPointerOverUi(c.point), c.hit);
    // Both queries must agree. On a miss this asks merely that the image is not the one returned.
    EXPECT_EQ(ui().Raycast(c.point) == &image, c.hit);
}

const auto kNoChange = [](Image&, SceneObject&, Canvas&) {};

// The rectangle is half open: its lower left corner (860, 490) belongs to it and its upper right
// corner (1060, 590) does not, so images that share an edge do not both claim a point on it. Being
// hit depends on being enabled and active all the way up the tree, not on being visible: an alpha
// of 0 still catches.
INSTANTIATE_TEST_SUITE_P(
    Table, HitTest,
    ::testing::Values(HitCase{"inside", kNoChange, {960, 540}, true},
                      HitCase{"outside", kNoChange, {100, 100}, false},
                      HitCase{"lower_left_corner_is_in", kNoChange, {860, 490}, true},
                      HitCase{"upper_right_corner_is_out", kNoChange, {1060, 590}, false},
                      HitCase{"raycast_target_off",
                              [](Image& i, SceneObject&, Canvas&) { i.raycastTarget = false; },
                              {960, 540},
                              false},
                      HitCase{"graphic_not_drawn",
                              [](Image& i, SceneObject&, Canvas&) { i.SetEnabled(false); },
                              {960, 540},
                              false},
                      HitCase{"invisible_still_catches",
                              [](Image& i, SceneObject&, Canvas&) { i.color.a = 0.0f; },
                              {960, 540},
                              true},
                      HitCase{"object_inactive",
                              [](Image& i, SceneObject&, Canvas&) { i.object().SetActive(false); },
                              {960, 540},
                              false},
                      HitCase{"parent_inactive",
                              [](Image&, SceneObject& p, Canvas&) { p.SetActive(false); },
                              {960, 540},
                              false},
                      HitCase{"canvas_switched_off",
                              [](Image&, SceneObject&, Canvas& c) { c.SetEnabled(false); },
                              {960, 540},
                              false},
                      HitCase{"canvas_object_inactive",
                              [](Image&, SceneObject&, Canvas& c) { c.object().SetActive(false); },
                              {960, 540},
                              false},
                      HitCase{"canvas_back_on",
                              [](Image&, SceneObject&, Canvas& c) {
                                  // Switching off and on again must leave no trace, so the point
                                  // is hit as in the plain case.
                                  c.object().SetActive(false);
                                  c.object().SetActive(true);
                              },
                              {960, 540},
                              true},
                      HitCase{"cut_off_by_a_mask",
                              [](Image&, SceneObject& p, Canvas&) {
                                  auto& rt = p.AddComponent<RectTransform>();
                                  // The point (1030, 540) lies within the image, which reaches to
                                  // x = 1060, but beyond the mask's right edge at 1010.
                                  rt.sizeDelta = {100, 100};  // (910, 490)-(1010, 590)
                                  p.AddComponent<RectMask>();
                              },
                              {1030, 540},
                              false},
                      HitCase{"inside_the_mask",
                              [](Image&, SceneObject& p, Canvas&) {
                                  // The same mask as in the case above; x = 990 is left of its
                                  // edge at 1010, so both rectangles contain the point.
                                  p.AddComponent<RectTransform>().sizeDelta = {100, 100};
                                  p.AddComponent<RectMask>();
                              },
                              {990, 540},
                              true}),
    [](const ::testing::TestParamInfo<HitCase>& p) { return p.param.name; });

class InterfaceTest : public UiFixture {
protected:
    // Flattens the layers into one list of object names, from the bottom of the picture to the
    // top.
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const auto& layer : ui().DrawList())
            for (const auto& item : layer.items) names.push_back(item.graphic->object().name());
        return names;
    }
};

TEST_F(InterfaceTest, TextsCatchTouchesUnlessToldNot) {
    Text& text = Element(*canvasObject, "label", {0, 0}, {200, 100}).object().AddComponent<Text>();
    EXPECT_TRUE(ui().IsPointerOverUi({960, 540}));
    text.raycastTarget = false;
    EXPECT_FALSE(ui().IsPointerOverUi({960, 540}));
}

TEST_F(InterfaceTest, HitTestWorksInPixelsOnAScaledScreen) {
    ImageAt(*canvasObject, "image");
    world.Get<Screen>().SetSize(1280, 720);  // the image covers (573.3, 326.7)-(706.7, 393.3)
    // The scale is 1280 / 1920 = 2/3, so this point is just inside the shrunken image's lower left
    // corner.
    EXPECT_TRUE(ui().IsPointerOverUi({580, 330}));
    // This was the image's corner at full size; x = 860 is now well past its right edge at 706.7.
    EXPECT_FALSE(ui().IsPointerOverUi({860, 490}));
}

TEST_F(InterfaceTest, DrawsParentsFirstLaterSiblingsOnTopAndCanvasesBySortOrder) {
    Image& a = ImageAt(*canvasObject, "a");
    ImageAt(a.object(), "a.child");
    ImageAt(*canvasObject, "b");
    Image& hidden = ImageAt(*canvasObject, "hidden");
    // A disabled graphic is left out of the draw list altogether, so the name must not turn up
    // below.
    hidden.SetEnabled(false);

    SceneObject& lowObject = world.CreateObject("low");
    lowObject.AddComponent<Canvas>().sortOrder = -1;
    ImageAt(lowObject, "low.image");

    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"low.image", "a", "a.child", "b"}));
    // All these images cover the same spot, so the hit tells which one is on top: "b", the last
    // drawn on the higher canvas.
    EXPECT_EQ(ui().Raycast({960, 540}), canvasObject->FindChild("b")->GetComponent<Image>());

    // Raising the second canvas puts it on top, for drawing and for touches.
    lowObject.GetComponent<Canvas>()->sortOrder = 5;
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"a", "a.child", "b", "low.image"}));
    EXPECT_EQ(ui().Raycast({960, 540}), lowObject.FindChild("low.image")->GetComponent<Image>());

    // A canvas inside another is a layer of its own, not part of its parent's.
    SceneObject& inner = a.object().CreateChild("inner");
    inner.AddComponent<Canvas>().sortOrder = 10;
    ImageAt(inner, "inner.image");
    const auto layers = ui().DrawList();
    ASSERT_EQ(layers.size(), 3u);
    // The inner canvas comes last because its order, 10, beats the 5 of the raised one, even
    // though its parent "a" sits in the bottom layer.
    EXPECT_EQ(layers[2].canvas, inner.GetComponent<Canvas>());
    ASSERT_EQ(layers[2].items.size(), 1u);
    // Still "a", "a.child" and "b": the inner image is not counted a second time here.
    EXPECT_EQ(layers[0].items.size(), 3u);
}

TEST_F(InterfaceTest, AChildMovedToTheFrontOfAnotherParentDrawsBeneathItsSiblings) {
    SceneObject& left = canvasObject->CreateChild("left");
    Image& overlay = ImageAt(*canvasObject, "overlay");
    ImageAt(overlay.object(), "hand");
    Image& card = ImageAt(left, "card");
    // "left" was created before "overlay", so all it contains is drawn first. Reading the list
    // before the move also means that an order remembered from here would fail the second check.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"card", "overlay", "hand"}));
    EXPECT_EQ(ui().Raycast({960, 540}), overlay.object().FindChild("hand")->GetComponent<Image>());

    card.object().SetParent(&overlay.object());
    // Index 0 puts the card ahead of "hand", yet it is still drawn after "overlay", as a parent
    // comes before all its children.
    card.object().SetSiblingIndex(0);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"overlay", "card", "hand"}));
}

TEST_F(InterfaceTest, DrawItemsCarryPixelsColourTintAndClip) {
    SceneObject& window = Element(*canvasObject, "window", {0, 0}, {100, 100}).object();
    // The window has a mask but no graphic, so it adds a clip and no item of its own.
    window.AddComponent<RectMask>();
    Image& image = ImageAt(window, "image");
    image.color = {1.0f, 0.5f, 0.5f, 1.0f};
    image.SetTint({0.5f, 0.5f, 1.0f, 0.5f});
    world.Get<Screen>().SetSize(1280, 720);

    const auto layers = ui().DrawList();
    ASSERT_EQ(layers.size(), 1u);
    ASSERT_EQ(layers[0].items.size(), 1u);
    const Interface::DrawItem& item = layers[0].items[0];
    EXPECT_EQ(item.graphic, &image);
    // At a scale of 2/3 the image's (860, 490) 200 x 100 becomes this rectangle. It stays whole;
    // the mask is reported apart, in the clip.
    ExpectRectNear(item.rect, {573.333f, 326.667f}, {133.333f, 66.667f});
    // The window spans (910, 490)-(1010, 590), and 910 * 2/3 = 606.667 with a side of 100 * 2/3 =
    // 66.667.
    ExpectRectNear(item.clip, {606.667f, 326.667f}, {66.667f, 66.667f});
    // Colour and tint are multiplied channel by channel: 1 * 0.5, 0.5 * 0.5, 0.5 * 1 and 1 * 0.5.
    // These values are exact in binary, so plain equality works.
    EXPECT_EQ(item.color, Vec4(0.5f, 0.25f, 0.5f, 0.5f));
}

struct ShapeCase {
    const char* name;
    std::function<void(Image&)> setup;
    Vec2 min, size;  // pixels; the image's whole rectangle is (860, 490) 200 x 100
    // The part of the texture shown, as fractions of its width and height counted from the lower
    // left.
    Vec2 uvMin, uvSize;
};

class ImageShape : public UiFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ImageShape, DrawRectAndPictureAreaFollowTypeFillAndAspect) {
    Image& image = ImageAt(*canvasObject, "image");
    GetParam().setup(image);
    const auto layers = ui().DrawList();
    // An empty list makes at() throw, which fails the test, whereas a plain index would be
    // undefined. Once this line has passed, the index below is valid.
    ASSERT_EQ(layers.at(0).items.size(), 1u);
    const Interface::DrawItem& item = layers[0].items[0];
    // The layout rectangle is the same in every case; just the drawn one shrinks.
    ExpectRectNear(item.rect, {860, 490}, {200, 100});
    ExpectRectNear(item.drawRect, GetParam().min, GetParam().size);
    ExpectRectNear(item.uv, GetParam().uvMin, GetParam().uvSize);
}

// The type has to be set as well, because a simple image ignores its fill amount. The amount is
// clamped to 0..1 by the setter.
void Fill(Image& i, Image::FillMethod method, Image::FillOrigin origin, float amount) {
    i.type = Image::Type::Filled;
    i.fillMethod = method;
    i.fillOrigin = origin;
    i.SetFillAmount(amount);
}

// The sprite covers the given part of a new w x h texture, as x, y, width and height in texture
// pixels. Nothing is painted into it, since the tests look at sizes alone.
std::shared_ptr<Sprite> SpriteOf(int w, int h, Vec4 rect) {
    auto s = Sprite::FromTexture(std::make_shared<Texture>(w, h));
    s->rect = rect;
    return s;
}

using M = Image::FillMethod;
using O = Image::FillOrigin;

// A fill cuts rectangle and texture area by the same share, so the picture is cropped, not
// squeezed. A quarter from the right is 200 * 0.25 = 50 wide, starts at 1060 - 50 = 1010 and shows
// the texture from 0.75 on. A radial fill is no rectangle, so its item keeps the full area even at
// 0.3.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageShape,
    ::testing::Values(ShapeCase{"simple", [](Image&) {}, {860, 490}, {200, 100}, {0, 0}, {1, 1}},
                      ShapeCase{"simple_ignores_fill",
                                [](Image& i) { i.SetFillAmount(0.25f); },
                                {860, 490},
                                {200, 100},
                                {0, 0},
                                {1, 1}},
                      ShapeCase{"horizontal_from_left",
                                [](Image& i) { Fill(i, M::Horizontal, O::Left, 0.25f); },
                                {860, 490},
                                {50, 100},
                                {0, 0},
                                {0.25f, 1}},
                      ShapeCase{"horizontal_from_right",
                                [](Image& i) { Fill(i, M::Horizontal, O::Right, 0.25f); },
                                {1010, 490},
                                {50, 100},
                                {0.75f, 0},
                                {0.25f, 1}},
                      ShapeCase{"vertical_from_bottom",
                                [](Image& i) { Fill(i, M::Vertical, O::Bottom, 0.5f); },
                                {860, 490},
                                {200, 50},
                                {0, 0},
                                {1, 0.5f}},
                      ShapeCase{"vertical_from_top",
                                [](Image& i) { Fill(i, M::Vertical, O::Top, 0.5f); },
                                {860, 540},
                                {200, 50},
                                {0, 0.5f},
                                {1, 0.5f}},
                      ShapeCase{"fill_clamped_above",
                                [](Image& i) { Fill(i, M::Horizontal, O::Left, 1.5f); },
                                {860, 490},
                                {200, 100},
                                {0, 0},
                                {1, 1}},
                      ShapeCase{"fill_clamped_below",
                                [](Image& i) { Fill(i, M::Horizontal, O::Left, -0.2f); },
                                {860, 490},
                                {0, 100},
                                {0, 0},
                                {0, 1}},
                      ShapeCase{"radial_left_to_renderer",
                                [](Image& i) { Fill(i, M::Radial360, O::Top, 0.3f); },
                                {860, 490},
                                {200, 100},
                                {0, 0},
                                {1, 1}},
                      ShapeCase{"sprite_part_of_texture",
                                [](Image& i) {
                                    // In a 256 x 128 texture this part starts at 64 / 256 = 0.25
                                    // and measures 64 / 256 = 0.25 by 64 / 128 = 0.5.
                                    i.sprite = SpriteOf(256, 128, {64, 0, 64, 64});
                                },
                                {860, 490},
                                {200, 100},
                                {0.25f, 0},
                                {0.25f, 0.5f}},
                      ShapeCase{"keep_aspect_centred",
                                [](Image& i) {
                                    i.sprite = SpriteOf(64, 64, {0, 0, 64, 64});
                                    // A square sprite fits the 200 x 100 rectangle as 100 x 100.
                                    // The spare width of 100 is shared out by the pivot, here in
                                    // the middle, so the square starts at 860 + 50 = 910.
                                    i.preserveAspect = true;
                                },
                                {910, 490},
                                {100, 100},
                                {0, 0},
                                {1, 1}},
                      ShapeCase{"keep_aspect_by_pivot_then_fill",
                                [](Image& i) {
                                    i.sprite = SpriteOf(64, 64, {0, 0, 64, 64});
                                    i.preserveAspect = true;
                                    // The same rectangle, now held by its left edge.
                                    if (auto* rt = i.object().GetComponent<RectTransform>()) {
                                        rt->pivot = {0, 0.5f};
                                        // With the pivot on the left edge, that edge sits at 960 -
                                        // 100 = 860, as before. None of the spare width now goes
                                        // to the left, so the square starts at 860.
                                        rt->anchoredPosition = {-100, 0};
                                    }
                                    // The fill works on the fitted square, not on the full
                                    // rectangle: half of 100 is 50.
                                    Fill(i, M::Horizontal, O::Left, 0.5f);
                                },
                                {860, 490},
                                {50, 100},
                                {0, 0},
                                {0.5f, 1}}),
    [](const ::testing::TestParamInfo<ShapeCase>& p) { return p.param.name; });

TEST(ImageTest, FillAmountIsClamped) {
    Image image;
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(-0.2f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
    image.SetFillAmount(0.4f);
    // A value already in range comes back unchanged, so exact equality holds.
    EXPECT_EQ(image.fillAmount(), 0.4f);
}

}  // namespace
