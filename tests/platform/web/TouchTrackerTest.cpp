/*
 * Feeds lists of touches to the tracker and checks the pointer events it appends to a vector. One
 * finger drives a stroke from its start to its end, and other fingers add nothing meanwhile. Each
 * test gathers the events of all its calls in one vector, so their order is checked along with
 * kind and x.
 */
#include "platform/web/TouchTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using desktop::WindowEvent;
using Kind = WindowEvent::Kind;
using Touch = web::TouchTracker::Touch;

struct Seen {
    Kind kind;
    float x;
};

// Drops all but kind and x, so y takes no part in the comparison.
std::vector<Seen> Kinds(const std::vector<WindowEvent>& events) {
    std::vector<Seen> out;
    for (const auto& e : events) out.push_back({e.kind, e.position.x});
    return out;
}

void ExpectEvents(const std::vector<WindowEvent>& events, const std::vector<Seen>& expected) {
    const auto seen = Kinds(events);
    // A length mismatch returns from this helper, which keeps the loop from indexing past the
    // shorter vector.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].kind, expected[i].kind) << "event " << i;
        EXPECT_FLOAT_EQ(seen[i].x, expected[i].x) << "event " << i;
    }
}

TEST(TouchTracker, TheFirstFingerDrivesThePointerFromDownToUp) {
    web::TouchTracker t;
    std::vector<WindowEvent> out;
    t.Start({{7, {10, 20}}}, out);
    t.Move({{7, {12, 20}}}, out);
    t.End({{7, {14, 20}}}, out);
    ExpectEvents(out, {{Kind::PointerDown, 10}, {Kind::PointerMove, 12}, {Kind::PointerUp, 14}});
    EXPECT_FALSE(t.tracking());
}

TEST(TouchTracker, ASecondFingerNeitherPressesNorMovesNorEndsTheStroke) {
    web::TouchTracker t;
    std::vector<WindowEvent> out;
    t.Start({{1, {10, 0}}}, out);
    t.Start({{2, {500, 0}}}, out);           // joins mid-stroke
    t.Move({{1, {20, 0}}, {2, {510, 0}}}, out);  // both move: only the first counts
    // The second finger comes alone here and must add no move, so the expected list goes from 20
    // straight to 30.
    t.Move({{2, {520, 0}}}, out);
    t.End({{2, {520, 0}}}, out);             // the second lifts: the stroke goes on
    EXPECT_TRUE(t.tracking());
    t.Move({{1, {30, 0}}}, out);
    t.End({{1, {40, 0}}}, out);
    ExpectEvents(out, {{Kind::PointerDown, 10},
                       {Kind::PointerMove, 20},
                       {Kind::PointerMove, 30},
                       {Kind::PointerUp, 40}});
}

TEST(TouchTracker, AFingerLeftOnTheScreenDoesNotTakeOverAndTheNextTouchStartsAStroke) {
    web::TouchTracker t;
    std::vector<WindowEvent> out;
    t.Start({{1, {10, 0}}, {2, {50, 0}}}, out);  // two fingers in one event: the first listed
    t.End({{1, {11, 0}}}, out);
    t.Move({{2, {60, 0}}}, out);  // the one left behind is no pointer
    t.End({{2, {60, 0}}}, out);
    // The first stroke ended at 11, so a new finger gets its own PointerDown.
    t.Start({{3, {70, 0}}}, out);
    ExpectEvents(out, {{Kind::PointerDown, 10}, {Kind::PointerUp, 11}, {Kind::PointerDown, 70}});
}

TEST(TouchTracker, EventsWithoutTheDrivingFingerAreIgnored) {
    web::TouchTracker t;
    std::vector<WindowEvent> out;
    t.Move({{1, {10, 0}}}, out);
    t.End({{1, {10, 0}}}, out);
    // With an empty list there is no finger to start a stroke.
    t.Start({}, out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(t.tracking());
}

}  // namespace
