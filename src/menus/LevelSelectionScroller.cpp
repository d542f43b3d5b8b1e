#include "menus/LevelSelectionScroller.h"

#include <algorithm>

#include "core/Utility.h"
#include "host/RectTransform.h"
#include "host/World.h"

void LevelSelectionScroller::TurnOverPage() {
    const int furthest = world().settings().GetInt(Utility::LAST_UNLOCKED_LEVEL, 0);
    // Ten levels to a page: jump at once to the page of the furthest level, or to the last
    // page once every level is passed.
    if (furthest <= 10 || noOfItems < 1) return;
    const int pages = std::min((furthest - 1) / 10, noOfItems - 1);
    if (host::RectTransform* strip = parent.get())
        strip->anchoredPosition.x -= static_cast<float>(pages) * gapBetweenChilds;
    counter = pages;
}
