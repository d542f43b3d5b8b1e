// The automation language on a bare world: what a drag feeds the pointer frame by frame, the
// exit statuses, the readiness wait and the printers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cmath>
#include <iostream>
#include <sstream>

#include "app/ScriptRunner.h"
#include "host/Input.h"
#include "host/RectTransform.h"
#include "host/Screen.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

// The pointer as seen in one frame: down and up mark the frame of the change, held the state in
// between.
struct PointerFrame {
    bool down, held, up;
    host::Vec2 at;
};

// Each test gets a world with one empty scene and a hook that records the pointer every frame, so
// frames is a frame-by-frame log of what a script did to the input.
class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        world.RegisterScene("Bare", [](host::Scene&, host::World&) {});
        world.LoadSceneNow("Bare");
        // Sampling in the Late phase records one entry per frame. The hook is registered under
        // this, the key the destructor uses to remove it.
        world.AddPhaseHook(host::World::Phase::Late, this, [this] {
            const host::Input& in = world.Get<host::Input>();
            frames.push_back(
                {in.pointerWentDown(), in.pointerHeld(), in.pointerWentUp(), in.pointerPosition()});
        });
    }
    // The hook captures this and writes to frames, which is destroyed before world, so it has to
    // be gone before the members are.
    ~ScriptRunnerTest() override { world.RemovePhaseHooks(this); }

    // Each call makes a new runner on the same world, and printed and frames keep growing across
    // calls. Every output line must be valid JSON, since parse throws on anything else.
    int Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        app::ScriptRunner runner(world, driver, out, probe);
        const int status = runner.Run(in);
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            printed.push_back(nlohmann::json::parse(line));
        return status;
    }

    // The driver is built from world, so world must be declared first.
    host::World world;
    headless::HeadlessDriver driver{world};
    app::ScriptRunner::Probe probe;
    std::vector<PointerFrame> frames;
    std::vector<nlohmann::json> printed;
};

TEST_F(ScriptRunnerTest, ADragAlongAPathPassesItsCornerAtAnEvenSpeed) {
    // 0,0 -> 100,0 -> 100,100 is 200 pixels: 4 frames of 50.
    ASSERT_EQ(Run("drag 0 0 100 0 100 100 4"), 0);
    // The indexing below reaches frames[5], so the size is asserted first.
    ASSERT_EQ(frames.size(), 6u) << "press, four moves, release";
    EXPECT_TRUE(frames[0].down);
    const host::Vec2 expected[] = {{50, 0}, {100, 0}, {100, 50}, {100, 100}};
    // Entry 0 is the press, hence i + 1. The second move ends exactly on the corner, 100 pixels
    // along the path, and the third has turned downwards to 100,50.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(frames[i + 1].held);
        EXPECT_NEAR(frames[i + 1].at.x, expected[i].x, 1e-3f) << "move " << i;
        EXPECT_NEAR(frames[i + 1].at.y, expected[i].y, 1e-3f) << "move " << i;
    }
    // The release has a frame of its own after the last move and stays at the end point.
    EXPECT_TRUE(frames[5].up);
    EXPECT_EQ(frames[5].at, host::Vec2(100, 100));
}

// Status 2 is for a line that cannot be read, 1 for a valid command that fails when run. Blank
// lines and comments count towards the line number, which is why the tap on the third line reports
// 3.
TEST_F(ScriptRunnerTest, ExitStatusesNameTheLine) {
    struct Case {
        std::string script;
        int status;
        int line;
    } cases[] = {
        {"wait 2\nfly 1 2\n", 2, 2},
        {"drag 0 0 5\n", 2, 1},      // one point is no path
        {"drag 0 0 9 9 0\n", 2, 1},  // no frames
        {"print colour\n", 2, 1},
        {"\n# comment\ntap @Nowhere\n", 1, 3},  // nothing of that name on screen
        {"expect-scene Other\n", 1, 1},
        {"until-scene Other 0.1\n", 1, 1},
        {"wait 1\nwait 1e10\n", 2, 2},
        {"wait 1\ntap 99999 -5\n", 2, 2},
        {"wait 1\n" + std::string(5000, 'x') + "\n", 2, 2},  // a line too long
    };
    for (const Case& c : cases) {
        // Run appends, so without clearing, an error from an earlier case could pass for this
        // one's.
        printed.clear();
        EXPECT_EQ(Run(c.script), c.status) << c.script.substr(0, 40);
        ASSERT_FALSE(printed.empty()) << c.script;
        EXPECT_TRUE(printed.back().contains("error")) << c.script;
        // A missing line field reads as 0, which no case expects, so it fails too.
        EXPECT_EQ(printed.back().value("line", 0), c.line) << c.script;
    }
}

TEST_F(ScriptRunnerTest, ScriptPixelsAreScaledToTheRealScreen) {
    // A window of 1280 x 720: the script still speaks in pixels of 1920 x 1080.
    world.Get<host::Screen>().SetSize(1280, 720);
    host::SceneObject& button = world.CreateObject("Button");
    button.AddComponent<host::RectTransform>().anchoredPosition = {300.0f, 240.0f};
    ASSERT_EQ(Run("tap 960 540\nprint position Button\n"), 0);
    ASSERT_GE(frames.size(), 1u);
    EXPECT_TRUE(frames[0].down);
    // 1280 / 1920 is two thirds, so 960,540 lands on 640,360.
    EXPECT_EQ(frames[0].at, host::Vec2(640, 360));
    // This second runner is only asked for the button's centre in real pixels. The printed
    // position must be that centre times 1.5, back in script pixels and rounded to whole numbers.
    const host::Vec2 centre = *app::ScriptRunner(world, driver, std::cout, probe).PositionOf("Button");
    ASSERT_GT(centre.x, 0.0f);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]["x"].get<int>(), static_cast<int>(std::lround(centre.x * 1.5f)));
    EXPECT_EQ(printed[0]["y"].get<int>(), static_cast<int>(std::lround(centre.y * 1.5f)));
}

TEST_F(ScriptRunnerTest, UntilSceneWaitsUntilTheGameSaysTheSceneIsReady) {
    // Active from the start, but (as under a loading curtain) ready only from frame 30 on.
    probe.sceneReady = [](host::World& w, const std::string& scene) {
        return w.activeSceneName() == scene && w.time().frameCount() >= 30;
    };
    // Run hands the probe to its runner, so the probe is set beforehand. Waiting must stop on the
    // very frame the probe first agrees, well inside the 2 second limit.
    ASSERT_EQ(Run("until-scene Bare 2"), 0);
    EXPECT_EQ(world.time().frameCount(), 30);
}

TEST_F(ScriptRunnerTest, PrintsWhetherAnObjectIsShowingAndItsText) {
    host::SceneObject& label = world.CreateObject("Label");
    // The quotes and non-ASCII characters check that the printed line is escaped properly and
    // parses back to the same text.
    label.AddComponent<host::Text>().text = "关卡 : 01 \"x\"";
    world.CreateObject("Hidden").SetActive(false);
    ASSERT_EQ(Run("print active Label\nprint active Hidden\nprint text Label\nprint text Hidden\n"),
              0);
    ASSERT_EQ(printed.size(), 4u);
    EXPECT_TRUE(printed[0]["active"].get<bool>());
    EXPECT_FALSE(printed[1]["active"].get<bool>());
    EXPECT_EQ(printed[2]["text"], "关卡 : 01 \"x\"");
    // Hidden has no Text component: its text prints as null, and the script still ends with status
    // 0.
    EXPECT_TRUE(printed[3]["text"].is_null());
}

}  // namespace
