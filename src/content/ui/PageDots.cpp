/*
 * Recolours the dots every late frame, lighting the one whose index equals the strip's `counter`;
 * a counter outside the row lights none.
 */
#include "content/ui/PageDots.h"

#include "host/Image.h"
#include "menus/StripScroller.h"

void PageDots::OnLateFrame() {
    const StripScroller* s = strip.get();
    if (!s) return;
    for (size_t i = 0; i < dots.size(); ++i)
        if (host::Image* dot = dots[i].get())
            dot->color = static_cast<int>(i) == s->counter ? lit : unlit;
}
