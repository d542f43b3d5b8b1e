#pragma once
// A world with one live canvas on a 1920 x 1080 screen (one canvas unit = one pixel), and
// helpers to lay interface elements out on it.

#include <gtest/gtest.h>

#include <string>

#include "host/Canvas.h"
#include "host/Image.h"
#include "host/Interface.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/Screen.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

class UiFixture : public ::testing::Test {
protected:
    host::World world;
    headless::HeadlessDriver driver{world};
    host::SceneObject* canvasObject = &world.CreateObject("Canvas");
    host::Canvas* canvas = &canvasObject->AddComponent<host::Canvas>();

    host::Interface& ui() { return world.Get<host::Interface>(); }

    // A point-anchored element: `size` canvas units with its pivot `position` from the anchor.
    static host::RectTransform& Element(host::SceneObject& parent, std::string name,
                                        host::Vec2 position, host::Vec2 size,
                                        host::Vec2 anchor = {0.5f, 0.5f},
                                        host::Vec2 pivot = {0.5f, 0.5f}) {
        host::SceneObject& o = parent.CreateChild(std::move(name));
        auto& rt = o.AddComponent<host::RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        rt.pivot = pivot;
        return rt;
    }
    // An element with an image, centred on the canvas unless told otherwise.
    static host::Image& ImageAt(host::SceneObject& parent, std::string name,
                                host::Vec2 position = {0.0f, 0.0f},
                                host::Vec2 size = {200.0f, 100.0f}) {
        return Element(parent, std::move(name), position, size)
            .object()
            .AddComponent<host::Image>();
    }
};

inline void ExpectRectNear(const host::Rect& r, host::Vec2 min, host::Vec2 size,
                           float eps = 1e-3f) {
    EXPECT_NEAR(r.min.x, min.x, eps);
    EXPECT_NEAR(r.min.y, min.y, eps);
    EXPECT_NEAR(r.size.x, size.x, eps);
    EXPECT_NEAR(r.size.y, size.y, eps);
}
