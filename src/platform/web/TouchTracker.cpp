/*
 * Turns lists of changed touches into pointer events by following one finger's id, held in
 * `primary_` from its press to its release.
 */
#include "platform/web/TouchTracker.h"

namespace web {

using desktop::WindowEvent;

const TouchTracker::Touch* TouchTracker::Primary(const std::vector<Touch>& changed) const {
    if (!primary_) return nullptr;
    for (const Touch& t : changed)
        if (t.id == *primary_) return &t;
    return nullptr;
}

void TouchTracker::Start(const std::vector<Touch>& changed, std::vector<WindowEvent>& out) {
    // If fingers 4 and 7 land together, 4 is followed; 7 stays ignored after 4 lifts, until it
    // touches anew.
    if (primary_ || changed.empty()) return;
    const Touch& first = changed.front();
    primary_ = first.id;
    out.push_back({WindowEvent::Kind::PointerDown, first.position, {}});
}

void TouchTracker::Move(const std::vector<Touch>& changed, std::vector<WindowEvent>& out) {
    if (const Touch* t = Primary(changed))
        out.push_back({WindowEvent::Kind::PointerMove, t->position, {}});
}

void TouchTracker::End(const std::vector<Touch>& changed, std::vector<WindowEvent>& out) {
    const Touch* t = Primary(changed);
    // Another finger's lift must not end the stroke.
    if (!t) return;
    out.push_back({WindowEvent::Kind::PointerUp, t->position, {}});
    primary_.reset();
}

}  // namespace web
