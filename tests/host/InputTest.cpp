/*
 * Checks how pointer, key and text events fed between frames turn into the state a frame shows.
 * Events wait in order, and a frame takes at most one press or release, so a fast tap is spread
 * over two frames instead of being lost. Typed text differs: all that has gathered arrives in the
 * next frame. The first tests feed the input directly and run the world themselves, while the
 * later ones let the headless driver script both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Input.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

using namespace host;

namespace {

// "D" went down, "H" held, "U" went up, "-" none of them.
std::string Edges(const Input& in) {
    std::string s;
    // The order of the checks fixes the spelling the tables rely on: a press frame reads "DH",
    // since the pointer already counts as held, and a release frame reads just "U".
    if (in.pointerWentDown()) s += "D";
    if (in.pointerHeld()) s += "H";
    if (in.pointerWentUp()) s += "U";
    return s.empty() ? "-" : s;
}

struct EdgeCase {
    const char* name;
    // What the backend feeds before each frame: p press, r release, m move, d / u the polled
    // state down / up.
    std::vector<std::string> feeds;
    // Holds one entry per feed, as a frame runs after each of them.
    std::vector<std::string> expected;
};

class PointerEdges : public ::testing::TestWithParam<EdgeCase> {};

// All events of one feed go in before a single frame runs, and the edges are read after it, so
// they must last until the next frame. Every event uses the same position, which leaves the edges
// as the one thing tested.
TEST_P(PointerEdges, EachFrameShowsItsOwnEdges) {
    World world;
    Input& in = world.Get<Input>();
    const EdgeCase& c = GetParam();
    ASSERT_EQ(c.feeds.size(), c.expected.size());
    std::vector<std::string> seen;
    for (const std::string& feed : c.feeds) {
        for (char op : feed) {
            const Vec2 at(10.0f, 20.0f);
            if (op == 'p') in.PressPointer(at);
            if (op == 'r') in.ReleasePointer(at);
            if (op == 'm') in.MovePointer(at);
            if (op == 'd') in.SetPointer(true, at);
            if (op == 'u') in.SetPointer(false, at);
        }
        world.RunFrame(1.0f / 60.0f);
        seen.push_back(Edges(in));
    }
    EXPECT_EQ(seen, c.expected);
}

// Empty feeds at the end give waiting events frames to come out in. With "prpr" the first frame
// takes the press, and the other three events need a frame each: DH, U, DH, U, then "-". In "rp"
// the release shows at once and the new press one frame later.
INSTANTIATE_TEST_SUITE_P(
    Table, PointerEdges,
    ::testing::Values(
        EdgeCase{"nothing", {"", "m"}, {"-", "-"}},
        EdgeCase{"press_and_release_between_frames", {"pr", "", ""}, {"DH", "U", "-"}},
        EdgeCase{"held_through_many_frames",
                 {"p", "", "m", "", "", "r", ""},
                 {"DH", "H", "H", "H", "H", "U", "-"}},
        EdgeCase{"polled_state", {"d", "d", "d", "u", "u"}, {"DH", "H", "H", "U", "-"}},
        EdgeCase{"release_and_press_again_while_held", {"p", "", "rp", ""}, {"DH", "H", "U", "DH"}},
        EdgeCase{"two_taps_between_frames", {"prpr", "", "", "", ""}, {"DH", "U", "DH", "U", "-"}},
        EdgeCase{"second_press_while_held_is_a_move", {"p", "p", "r", ""}, {"DH", "H", "U", "-"}},
        EdgeCase{"release_without_press", {"r", ""}, {"-", "-"}}),
    [](const ::testing::TestParamInfo<EdgeCase>& p) { return p.param.name; });

// The moves to (7, 8) and (9, 10) come after a press that is still waiting, so they must not shift
// it: the first frame reports (5, 6) and the second (11, 12).
TEST(InputTest, PressAndReleaseKeepTheirOwnPositions) {
    World world;
    Input& in = world.Get<Input>();
    in.MovePointer({1, 1});
    in.PressPointer({5, 6});
    in.MovePointer({7, 8});
    in.MovePointer({9, 10});
    in.ReleasePointer({11, 12});
    world.RunFrame(0.02f);
    EXPECT_TRUE(in.pointerWentDown());
    EXPECT_EQ(in.pointerPosition(), Vec2(5, 6));
    world.RunFrame(0.02f);
    EXPECT_TRUE(in.pointerWentUp());
    EXPECT_EQ(in.pointerPosition(), Vec2(11, 12));
    // A pointer that is not down still reports where it is (the mouse hovering).
    in.MovePointer({30, 40});
    world.RunFrame(0.02f);
    EXPECT_EQ(Edges(in), "-");
    EXPECT_EQ(in.pointerPosition(), Vec2(30, 40));
}

TEST(InputTest, BackKeyTypedTextAndMultiTouch) {
    World world;
    Input& in = world.Get<Input>();
    // Two presses need two frames to stay distinct, whereas the two pieces of text join into "abc"
    // within the first.
    in.PressBackKey();
    in.PressBackKey();
    in.TypeText("ab");
    in.TypeText("c");
    world.RunFrame(0.02f);
    EXPECT_TRUE(in.backKeyWentDown());
    EXPECT_EQ(in.typedText(), "abc");
    world.RunFrame(0.02f);
    EXPECT_TRUE(in.backKeyWentDown()) << "a second press between frames gets its own frame";
    EXPECT_EQ(in.typedText(), "");
    world.RunFrame(0.02f);
    EXPECT_FALSE(in.backKeyWentDown());

    EXPECT_TRUE(in.multiTouchEnabled());
    in.SetMultiTouchEnabled(false);
    EXPECT_FALSE(in.multiTouchEnabled());
}

// Records what the pointer looks like from inside the frame.
class PointerProbe : public Component {
public:
    // Both lists grow by one entry a frame, so an index is a frame number counted from the first
    // step.
    std::vector<std::string> edges;
    std::vector<Vec2> positions;

protected:
    void OnFrame() override {
        const Input& in = world().Get<Input>();
        edges.push_back(Edges(in));
        positions.push_back(in.pointerPosition());
    }
};

TEST(InputTest, HooksSeeTheFramesStateAndDriverScriptsFrames) {
    World world;
    headless::HeadlessDriver driver(world);
    auto& probe = world.CreateObject("probe").AddComponent<PointerProbe>();
    std::vector<std::string> lateEdges;
    // The address of the list is the key under which the hook is later removed.
    world.AddPhaseHook(World::Phase::Late, &lateEdges,
                       [&] { lateEdges.push_back(Edges(world.Get<Input>())); });

    driver.Tap({4, 4});
    driver.Step(3);
    driver.Drag({0, 0}, {30, 60}, 3);
    driver.Step(6);

    // The tap fills frames 0 and 1, and frame 2 is idle. The drag presses at (0, 0) in frame 3,
    // moves by a third of the way, (10, 20), in each of frames 4 to 6, and releases at (30, 60) in
    // frame 7.
    const std::vector<std::string> expected{"DH", "U", "-", "DH", "H", "H", "H", "U", "-"};
    EXPECT_EQ(probe.edges, expected);
    EXPECT_EQ(lateEdges, expected);
    EXPECT_EQ(probe.positions[3], Vec2(0, 0));
    EXPECT_EQ(probe.positions[4], Vec2(10, 20));
    EXPECT_EQ(probe.positions[5], Vec2(20, 40));
    EXPECT_EQ(probe.positions[6], Vec2(30, 60));
    EXPECT_EQ(probe.positions[7], Vec2(30, 60));
    // The hook writes to a local list that is destroyed before the world, being declared after it,
    // so it is taken off first.
    world.RemovePhaseHooks(&lateEdges);
}

TEST(InputTest, DriverBackKeyAndTextLandInTheNextFrame) {
    World world;
    headless::HeadlessDriver driver(world);
    Input& in = world.Get<Input>();
    driver.BackKey();
    driver.TypeText("好");
    // Feeding the driver changes nothing visible until a frame runs.
    EXPECT_FALSE(in.backKeyWentDown());
    driver.Step();
    EXPECT_TRUE(in.backKeyWentDown());
    EXPECT_EQ(in.typedText(), "好");
    driver.Step();
    EXPECT_FALSE(in.backKeyWentDown());
    EXPECT_EQ(in.typedText(), "");
}

}  // namespace
