#pragma once
// The browser's touches as the game's one pointer. The first finger down drives it until it
// lifts; fingers that join meanwhile are ignored, so a second finger never breaks a stroke.
// Positions are pixels of the drawing surface from its bottom-left corner, y up.

#include <optional>
#include <vector>

#include "platform/shared/WindowEvent.h"

namespace web {

class TouchTracker {
public:
    struct Touch {
        long id = 0;
        host::Vec2 position{0.0f};
    };

    // The touches a browser event lists as changed.
    void Start(const std::vector<Touch>& changed, std::vector<desktop::WindowEvent>& out);
    void Move(const std::vector<Touch>& changed, std::vector<desktop::WindowEvent>& out);
    // A finger lifted or the browser took the touch away (cancel): the same release.
    void End(const std::vector<Touch>& changed, std::vector<desktop::WindowEvent>& out);

    bool tracking() const { return primary_.has_value(); }

private:
    const Touch* Primary(const std::vector<Touch>& changed) const;

    std::optional<long> primary_;
};

}  // namespace web
