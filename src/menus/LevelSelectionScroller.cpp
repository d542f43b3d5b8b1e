#include "menus/LevelSelectionScroller.h"

#include "core/Utility.h"
#include "host/RectTransform.h"
#include "host/World.h"

void LevelSelectionScroller::TurnOverPage() {
    const int furthest = world().settings().GetInt(Utility::LAST_UNLOCKED_LEVEL, 0);
    // Ten levels to a page: jump that many pages at once. The counter is taken from the end
    // of the strip, which with the four authored pages is the page jumped to.
    int pages = 0;
    int fromEnd = 0;
    if (furthest > 30) {
        pages = 3;
        fromEnd = 1;
    } else if (furthest > 20) {
        pages = 2;
        fromEnd = 2;
    } else if (furthest > 10) {
        pages = 1;
        fromEnd = 3;
    } else {
        return;
    }
    if (host::RectTransform* strip = parent.get())
        strip->anchoredPosition.x -= static_cast<float>(pages) * gapBetweenChilds;
    counter = noOfItems - fromEnd;
}
