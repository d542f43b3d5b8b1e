/*
 * Checks when routines owned by a component resume and when they end. Runner's routines leave
 * traces in a log, a counter or a flag; the driver advances the World in frames of 0.1 s, and the
 * tests compare the traces after a known number of steps. StartRoutine runs a routine up to its
 * first wait, and later parts run from driver.Step. The last test drives Time alone, without a
 * World.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/SceneObject.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

using namespace host;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    Routine Steps() {
        log.push_back("start");
        co_await NextFrame{};
        log.push_back("next@" + std::to_string(world().time().frameCount()));
        co_await WaitSeconds{0.5f};
        log.push_back("game");
        co_await WaitRealSeconds{0.25f};
        log.push_back("real");
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("cond");
        co_await EndOfFrame{};
        log.push_back("eof");
    }
    // The routine keeps the reference across its waits, so the caller's counter must outlive the
    // last resume.
    Routine Forever(int& ticks) {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine Pause(float seconds, bool real, bool& done) {
        if (real)
            co_await WaitRealSeconds{seconds};
        else
            co_await WaitSeconds{seconds};
        done = true;
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("the scissors are gone");
    }
    Routine DisablesItself(int& after) {
        co_await NextFrame{};
        SetEnabled(false);
        ++after;  // still runs up to the next wait
        co_await NextFrame{};
        ++after;
    }
};

class RoutineTest : public ::testing::Test {
protected:
    World world;
    headless::HeadlessDriver driver{world, 0.1f};
    Runner* runner = nullptr;
    void SetUp() override {
        world.RegisterScene("S", [this](Scene& s, World&) { runner = &s.CreateRoot("r").AddComponent<Runner>(); });
        world.LoadSceneNow("S");
    }
};

}  // namespace

TEST_F(RoutineTest, WaitsResumeInOrderAndRunSynchronouslyUntilTheFirstWait) {
    runner->StartRoutine(runner->Steps());
    EXPECT_EQ(runner->log, std::vector<std::string>{"start"});
    driver.Step();
    EXPECT_EQ(runner->log.back(), "next@1");
    // The 0.5 s wait begins in frame 1: four more frames give 0.4 s and the fifth ends it. The
    // 0.25 s real-time wait after it needs three, since two give only 0.2 s.
    driver.Step(4);
    EXPECT_EQ(runner->log.back(), "next@1") << "0.4 s of game time is not yet 0.5";
    driver.Step();
    EXPECT_EQ(runner->log.back(), "game");
    driver.Step(3);
    EXPECT_EQ(runner->log.back(), "real");
    driver.Step(5);
    EXPECT_EQ(runner->log.back(), "real");
    runner->flag = true;
    driver.Step();
    EXPECT_EQ(runner->log.back(), "eof") << "condition then end of the same frame";
}

TEST_F(RoutineTest, GameTimeWaitsFreezeAtTimeScaleZeroButRealTimeWaitsDoNot) {
    bool game = false, real = false;
    runner->StartRoutine(runner->Pause(0.3f, false, game));
    runner->StartRoutine(runner->Pause(0.3f, true, real));
    world.time().SetTimeScale(0.0f);
    driver.Step(10);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    EXPECT_EQ(world.time().deltaTime(), 0.0f);
    world.time().SetTimeScale(1.0f);
    // The frozen frames counted for nothing, so the 0.3 s wait is still whole: two frames give 0.2
    // s, four give 0.4 s.
    driver.Step(2);
    EXPECT_FALSE(game);
    driver.Step(2);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, DisablingOrDestroyingTheOwnerEndsItsRoutinesForGood) {
    int ticks = 0;
    runner->StartRoutine(runner->Forever(ticks));
    driver.Step(2);
    // One tick inside StartRoutine and one for each of the two frames.
    EXPECT_EQ(ticks, 3);
    runner->object().SetActive(false);
    driver.Step(2);
    runner->object().SetActive(true);
    driver.Step(2);
    EXPECT_EQ(ticks, 3) << "re-enabling does not bring a routine back";

    int after = 0;
    runner->StartRoutine(runner->DisablesItself(after));
    driver.Step(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.routines().count(), 0u);

    // DisablesItself left the component disabled, and a disabled one cannot start routines.
    runner->SetEnabled(true);
    runner->StartRoutine(runner->Forever(ticks));
    world.Destroy(runner->object());
    driver.Step(3);
    EXPECT_EQ(ticks, 5) << "one more resume before the end-of-frame destroy, then none";
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, AnInactiveComponentCannotStartRoutines) {
    int ticks = 0;
    runner->SetEnabled(false);
    runner->StartRoutine(runner->Forever(ticks));
    driver.Step();
    // Zero shows that calling Forever only creates the routine; its body waits for StartRoutine,
    // which does not run it here.
    EXPECT_EQ(ticks, 0);
}

// A routine that throws leaves the game in a state nothing can mend: it stops through the log,
// saying what escaped.
TEST_F(RoutineTest, AnExceptionEscapingARoutineStopsTheGameThroughTheLog) {
    runner->StartRoutine(runner->Throws());
    // EXPECT_DEATH runs the step in a child process, so the stop does not end the test run.
    EXPECT_DEATH(driver.Step(), "fatal: exception escaped a timed routine: the scissors are gone");
}

TEST(TimeTest, FrameTimeIsScaledAndCapped) {
    Time t;
    t.Advance(0.5f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), Time::kMaxFrameTime);
    t.SetTimeScale(0.5f);
    t.Advance(0.02f);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.01f);
    // The first frame counts as the cap, 0.1 s, at scale 1; the second adds 0.02 × 0.5 = 0.01 s.
    // That gives 0.11 s of game time and 0.1 + 0.02 = 0.12 s unscaled.
    EXPECT_NEAR(t.time(), 0.11, 1e-6);
    EXPECT_NEAR(t.unscaledTime(), 0.12, 1e-6);
    EXPECT_EQ(t.frameCount(), 2);
}
