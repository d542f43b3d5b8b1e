/*
 * Checks how anchors, pivot, position and size become a rectangle, in canvas units and in screen
 * pixels. Anchors pick a part of the parent's rectangle, sizeDelta is added to the size of that
 * part, and the pivot is the point of the element that anchoredPosition places. The results are
 * read after the fields are changed, with no layout call between. The table covers single elements
 * on the full canvas; the tests after it add canvas scale, nesting, local scale, the reverse
 * calculation and reparenting.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "host/RectTransform.h"

using namespace host;

namespace {

struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    Vec2 min, size;  // canvas units on the 1920 x 1080 canvas, worked out by hand
};

class RectTransformTest : public UiFixture {};

class RectLayout : public UiFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectLayout, PlacesTheRectangleOnTheCanvas) {
    const RectCase& c = GetParam();
    auto& rt = canvasObject->CreateChild("e").AddComponent<RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    rt.pivot = c.pivot;
    ExpectRectNear(rt.canvasRect(), c.min, c.size);
    // Same numbers as above: at the fixture's starting size one canvas unit is one pixel.
    ExpectRectNear(rt.screenRect(), c.min, c.size);
    EXPECT_EQ(rt.canvas(), canvas);
}

// Size is the anchored span plus sizeDelta, and the minimum is the pivot point less pivot times
// size. For stretched_with_margins the width is 1920 - 40 = 1880 and the left edge 960 - 940 = 20.
// For top_bar the pivot is on the top edge, so the bottom is 1080 - 150 = 930. For left_middle the
// left edge is 841 - 200 = 641.
INSTANTIATE_TEST_SUITE_P(
    Table, RectLayout,
    ::testing::Values(
        RectCase{"centre_point",
                 {.5f, .5f},
                 {.5f, .5f},
                 {0, 0},
                 {200, 100},
                 {.5f, .5f},
                 {860, 490},
                 {200, 100}},
        // The tutorial's text at the left middle, 841 units in.
        RectCase{"left_middle",
                 {0, .5f},
                 {0, .5f},
                 {841, 0},
                 {400, 100},
                 {.5f, .5f},
                 {641, 490},
                 {400, 100}},
        RectCase{"stretched_with_margins",
                 {0, 0},
                 {1, 1},
                 {0, 0},
                 {-40, -20},
                 {.5f, .5f},
                 {20, 10},
                 {1880, 1060}},
        RectCase{"top_bar", {0, 1}, {1, 1}, {0, 0}, {0, 150}, {.5f, 1}, {0, 930}, {1920, 150}},
        RectCase{
            "corner_pivot", {1, 0}, {1, 0}, {-300, 50}, {100, 100}, {0, 0}, {1620, 50}, {100, 100}},
        RectCase{"lower_half_shifted",
                 {0, 0},
                 {1, .5f},
                 {10, -5},
                 {0, 0},
                 {.5f, .5f},
                 {10, -5},
                 {1920, 540}}),
    [](const ::testing::TestParamInfo<RectCase>& p) { return p.param.name; });

TEST_F(RectTransformTest, ScreenRectFollowsTheCanvasScale) {
    RectTransform& rt = Element(*canvasObject, "e", {0, 0}, {200, 100});
    world.Get<Screen>().SetSize(1280, 720);
    ExpectRectNear(rt.canvasRect(), {860, 490}, {200, 100});
    // Both sides shrink to two thirds, so 860 becomes 573.333 and 200 becomes 133.333.
    ExpectRectNear(rt.screenRect(), {573.333f, 326.667f}, {133.333f, 66.667f});
    // Wider screen: the centre stays the screen's centre, the size grows by sqrt(1.25).
    world.Get<Screen>().SetSize(2400, 1080);
    // The width ratio is 1.25 and the height ratio 1, and their geometric mean is about 1.118. The
    // element is 200 * 1.118 = 223.607 wide, and its left edge is 1200 - 111.803 = 1088.197.
    ExpectRectNear(rt.screenRect(), {1088.197f, 484.098f}, {223.607f, 111.803f});
}

TEST_F(RectTransformTest, ChildrenLayOutInTheirParentsRectangle) {
    RectTransform& parent = Element(*canvasObject, "panel", {0, 0}, {400, 200}, {.5f, .5f}, {0, 1});
    // The pivot is the top left corner and sits on the canvas centre, so the panel reaches down
    // from 540 to 340.
    ExpectRectNear(parent.canvasRect(), {960, 340}, {400, 200});
    RectTransform& child = Element(parent.object(), "child", {10, -5}, {0, 0});
    child.anchorMin = {0.25f, 0.0f};
    child.anchorMax = {0.75f, 1.0f};
    // The anchors span the middle half of the panel, x from 1060 to 1260, at its full height. The
    // position then shifts this by (10, -5).
    ExpectRectNear(child.canvasRect(), {1070, 335}, {200, 200});

    // An object without a rectangle passes its parent's rectangle through.
    SceneObject& group = canvasObject->CreateChild("group");
    ExpectRectNear(Element(group, "e", {0, 0}, {200, 100}).canvasRect(), {860, 490}, {200, 100});
}

TEST_F(RectTransformTest, LocalScaleScalesTheSubtreeAboutThePivot) {
    RectTransform& parent = Element(*canvasObject, "panel", {0, 0}, {200, 100});
    parent.object().SetLocalScale({2, 2, 1});
    ExpectRectNear(parent.canvasRect(), {760, 440}, {400, 200});

    RectTransform& fill = Element(parent.object(), "fill", {0, 0}, {0, 0});
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    // The fill takes the panel's scaled rectangle once; the scale is not applied a second time to
    // its size.
    ExpectRectNear(fill.canvasRect(), {760, 440}, {400, 200});

    RectTransform& corner = Element(parent.object(), "corner", {0, 0}, {10, 10}, {1, 1}, {0, 0});
    // Anchored to the panel's top right corner, which the scale has moved to (1160, 640). Its own
    // 10 units come out as 20.
    ExpectRectNear(corner.canvasRect(), {1160, 640}, {20, 20});
}

TEST_F(RectTransformTest, SetSizeAndCanvasPositionWorkBackToTheFields) {
    // The results screen sizes its snapshot 852 wide at the screen's aspect.
    RectTransform& snap = Element(*canvasObject, "snap", {0, 0}, {0, 0});
    snap.anchorMin = {0, 0};
    snap.anchorMax = {0.5f, 1};
    snap.SetSize({852, 479.25f});
    // The anchors already span 960 by 1080, so the fields hold the difference: 852 - 960 = -108
    // and 479.25 - 1080 = -600.75.
    EXPECT_NEAR(snap.sizeDelta.x, -108.0f, 1e-3f);
    EXPECT_NEAR(snap.sizeDelta.y, -600.75f, 1e-3f);
    ExpectRectNear(snap.canvasRect(), {54, 300.375f}, {852, 479.25f});

    RectTransform& parent = Element(*canvasObject, "panel", {0, 0}, {200, 100});
    parent.object().SetLocalScale({2, 2, 1});
    RectTransform& coin = Element(parent.object(), "coin", {0, 0}, {10, 10});
    coin.SetCanvasPosition({60, 40});
    EXPECT_NEAR(coin.canvasPosition().x, 60.0f, 1e-3f);
    EXPECT_NEAR(coin.canvasPosition().y, 40.0f, 1e-3f);
    // The offset from the panel's centre is divided by its scale: (60 - 960) / 2 = -450 and (40 -
    // 540) / 2 = -250.
    EXPECT_NEAR(coin.anchoredPosition.x, -450.0f, 1e-3f);
    EXPECT_NEAR(coin.anchoredPosition.y, -250.0f, 1e-3f);
}

TEST_F(RectTransformTest, MovingUnderAnotherParentLaysOutThere) {
    RectTransform& left = Element(*canvasObject, "left", {0, 0}, {100, 100}, {0, 0}, {0, 0});
    RectTransform& overlay = Element(*canvasObject, "overlay", {0, 0}, {100, 100}, {1, 1}, {1, 1});
    RectTransform& card = Element(left.object(), "card", {0, 0}, {10, 10}, {0, 0}, {0, 0});
    ExpectRectNear(card.canvasRect(), {0, 0}, {10, 10});
    card.object().SetParent(&overlay.object());
    card.object().SetSiblingIndex(0);
    // Set after the move, so it counts from the overlay's lower left corner at (1820, 980).
    card.anchoredPosition = {-6.37866f, -27.0f};
    ExpectRectNear(card.canvasRect(), {1820 - 6.37866f, 980 - 27.0f}, {10, 10});
}

}  // namespace
