/*
 * Drives an AnimationController frame by frame with a headless driver and checks its parameters,
 * transitions, timed states and end reports. Each test declares parameters and states, sets a
 * parameter, then steps the driver, and the state changes happen during those steps. The expected
 * frame counts rest on the fixture's 0.1 s step: a state ends on the first step that reaches or
 * passes its duration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/AnimationController.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

using namespace host;
using Type = AnimationController::ParameterType;
using Cond = AnimationController::Condition::Test;

namespace {

// Holds one world with a single controller. The world is declared before the driver because the
// driver is built from it, and members are destroyed in reverse order.
class AnimationControllerTest : public ::testing::Test {
protected:
    World world;
    headless::HeadlessDriver driver{world, 0.1f};
    AnimationController* anim = nullptr;
    std::vector<std::string> ended;

    void SetUp() override {
        // The scene callback fills in anim when the scene is loaded, so the load has to come
        // before the first use of the pointer.
        world.RegisterScene("S", [this](Scene& s, World&) {
            anim = &s.CreateRoot("curtain").AddComponent<AnimationController>();
        });
        world.LoadSceneNow("S");
        // Collects the names of ended states in order, so tests can check both how often and in
        // which sequence states finish.
        anim->stateEnded.Add(this, [this](const std::string& state) { ended.push_back(state); });
    }

    // The curtain of a fade: "fade" 2 goes opaque, 1 goes clear, over 0.45 s each.
    void BuildFade(float& alpha) {
        anim->AddParameter("fade", Type::Int);
        anim->AddState("Idle");
        anim->AddState("Out", 0.45f, [&alpha](float t) { alpha = Lerp(0.0f, 1.0f, t); });
        anim->AddState("In", 0.45f, [&alpha](float t) { alpha = Lerp(1.0f, 0.0f, t); });
        // An empty source name lets the transition start from any other state: the fade goes from
        // Idle to Out and later from Out straight to In. The parameter starts at 0, which matches
        // neither condition, so Idle holds until a test sets it.
        anim->AddTransition("", "Out", {{"fade", Cond::Equals, 2}});
        anim->AddTransition("", "In", {{"fade", Cond::Equals, 1}});
    }
};

}  // namespace

TEST_F(AnimationControllerTest, DeclaredParametersReadBackWhatWasSet) {
    anim->AddParameter("ZoomAmount", Type::Int);
    anim->AddParameter("speed", Type::Float, 1.5f);
    anim->AddParameter("TimeUp", Type::Bool);
    anim->AddParameter("ColorPanelClose", Type::Trigger);
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 1.5f) << "initial value";

    anim->SetInteger("ZoomAmount", 1);
    anim->SetFloat("speed", -2.0f);
    anim->SetBool("TimeUp", true);
    anim->SetTrigger("ColorPanelClose");
    EXPECT_EQ(anim->GetInteger("ZoomAmount"), 1);
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), -2.0f);
    EXPECT_TRUE(anim->GetBool("TimeUp"));
    // A trigger is read through GetBool, which reports whether it is still set.
    EXPECT_TRUE(anim->GetBool("ColorPanelClose"));
    anim->ResetTrigger("ColorPanelClose");
    EXPECT_FALSE(anim->GetBool("ColorPanelClose"));
}

TEST_F(AnimationControllerTest, EverySetIsObservableEvenToTheSameValue) {
    anim->AddParameter("Scissor", Type::Int);
    std::vector<std::string> seen;
    anim->parameterSet.Add(this, [&](const std::string& name) {
        // Reading the parameter inside the callback shows that the new value is already stored
        // when observers run.
        seen.push_back(name + "=" + std::to_string(anim->GetInteger(name)));
    });
    anim->SetInteger("Scissor", 1);
    anim->SetInteger("Scissor", 1);
    anim->SetInteger("Scissor", 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"Scissor=1", "Scissor=1", "Scissor=0"}));
}

TEST_F(AnimationControllerTest, UndeclaredOrMistypedParametersAreRefusedWithALogLine) {
    anim->AddParameter("isOpen", Type::Int);
    int sets = 0;
    anim->parameterSet.Add(this, [&](const std::string&) { ++sets; });
    LogCapture log(world.log());
    // Names are case-sensitive: "isopen" is a different, undeclared parameter. A refused set
    // neither changes a value nor notifies the observers.
    anim->SetInteger("isopen", 1);
    anim->SetBool("isOpen", true);
    anim->SetTrigger("isOpen");
    EXPECT_EQ(sets, 0);
    EXPECT_EQ(anim->GetInteger("isOpen"), 0);
    EXPECT_FALSE(anim->GetBool("isOpen")) << "an int does not read as a bool";
    EXPECT_EQ(log.Count("Parameter 'isopen' does not exist."), 1);
    // SetBool accounts for this one line. The GetBool call above met the same type mismatch and
    // returned false without adding another.
    EXPECT_EQ(log.Count("Parameter 'isOpen' is not a bool."), 1);
    EXPECT_EQ(log.Count("Parameter 'isOpen' is not a trigger."), 1);
}

TEST_F(AnimationControllerTest, AFadeRunsToExactlyOneAndBackToExactlyZeroAndReportsEachEnd) {
    float alpha = 0.0f;
    BuildFade(alpha);
    driver.Step();
    EXPECT_EQ(anim->currentState(), "Idle");

    anim->SetInteger("fade", 2);
    int frames = 0;
    // The limit of 100 frames ends the loop if alpha doesn't land on exactly 1, which would
    // otherwise hang the test.
    while (alpha != 1.0f && frames < 100) {
        driver.Step();
        ++frames;
    }
    EXPECT_EQ(alpha, 1.0f);
    // After four steps the fade is at 0.4 of 0.45 s, about 0.89. The fifth passes the end and is
    // held at 1. The count also shows that the step which takes the transition already advances
    // the new state.
    EXPECT_EQ(frames, 5) << "0.45 s at 0.1 s a frame";
    // Idle has no duration, yet it reports an end as well, during the step before the fade was
    // asked for.
    EXPECT_EQ(ended, (std::vector<std::string>{"Idle", "Out"}));

    // The parameter is still 2 here, so the condition for Out remains true on each of these steps.
    driver.Step(3);
    EXPECT_EQ(ended.size(), 2u) << "a one-shot state ends once and holds";
    EXPECT_EQ(anim->currentState(), "Out") << "no transition back into the current state";

    anim->SetInteger("fade", 1);
    driver.Step(5);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(ended.back(), "In");
}

TEST_F(AnimationControllerTest, GameTimeMotionFreezesWhenPausedWhileUnscaledMotionRuns) {
    struct Case {
        AnimationController::UpdateMode mode;
        bool reachesEnd;
    };
    // Each mode gets its own world, so the time scale of 0 and the parameter values don't carry
    // over to the next case.
    for (const Case c : {Case{AnimationController::UpdateMode::GameTime, false},
                         Case{AnimationController::UpdateMode::UnscaledTime, true}}) {
        World w;
        headless::HeadlessDriver d{w, 0.1f};
        AnimationController* a = nullptr;
        w.RegisterScene("S", [&](Scene& s, World&) {
            a = &s.CreateRoot("a").AddComponent<AnimationController>();
        });
        w.LoadSceneNow("S");
        float alpha = 0.0f;
        a->updateMode = c.mode;
        a->AddParameter("fade", Type::Int);
        a->AddState("Idle");
        a->AddState("Out", 0.45f, [&alpha](float t) { alpha = t; });
        a->AddTransition("", "Out", {{"fade", Cond::Equals, 2}});
        d.Step();
        w.time().SetTimeScale(0.0f);
        a->SetInteger("fade", 2);
        // Ten steps are 1.0 s of real time, more than twice the 0.45 s the state needs. Only the
        // clock that ignores the time scale gets there.
        d.Step(10);
        EXPECT_EQ(a->currentState(), "Out") << "transitions are taken while paused";
        EXPECT_EQ(alpha == 1.0f, c.reachesEnd) << static_cast<int>(c.mode);
    }
}

TEST_F(AnimationControllerTest, ATriggerIsUsedUpByTheTransitionThatTestsIt) {
    anim->AddParameter("ColorPanelClose", Type::Trigger);
    anim->AddState("Open");
    anim->AddState("Closing", 0.15f);
    anim->AddTransition("Open", "Closing", {{"ColorPanelClose", Cond::IsTrue}});
    // With no conditions, the end of Closing is the only gate. AddTransition returns the new
    // transition, so the flag can be set in the same statement.
    anim->AddTransition("Closing", "Open").afterEnd = true;
    anim->SetTrigger("ColorPanelClose");
    driver.Step();
    EXPECT_EQ(anim->currentState(), "Closing");
    EXPECT_FALSE(anim->GetBool("ColorPanelClose"));
    // Closing lasts 0.15 s, so it ends on its second step, and the remaining steps leave room for
    // the way back. A trigger still set would start Closing again.
    driver.Step(4);
    EXPECT_EQ(anim->currentState(), "Open")
        << "back after the end, and the trigger did not fire again";
    driver.Step(3);
    EXPECT_EQ(anim->currentState(), "Open");
}

TEST_F(AnimationControllerTest, AfterEndTransitionsWaitForTheStateToFinish) {
    std::vector<std::string> calls;
    anim->AddParameter("ZoomAmount", Type::Int);
    anim->AddState("Small");
    anim->AddState("ZoomIn", 0.25f).onEnd = [&] { calls.push_back("zoomed in"); };
    anim->AddState("Big");
    anim->AddTransition("Small", "ZoomIn", {{"ZoomAmount", Cond::Equals, 1}});
    anim->AddTransition("ZoomIn", "Big").afterEnd = true;
    anim->SetInteger("ZoomAmount", 1);
    // Two steps bring ZoomIn to 0.2 of 0.25 s, just short of its end. The third step ends it and
    // runs the callback, and by the fourth the controller is in Big.
    driver.Step(2);
    EXPECT_EQ(anim->currentState(), "ZoomIn");
    EXPECT_TRUE(calls.empty());
    driver.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"zoomed in"}) << "per-state end callback";
    driver.Step();
    EXPECT_EQ(anim->currentState(), "Big");
}

TEST_F(AnimationControllerTest, ConditionTestsCompareTheParameterValue) {
    struct Case {
        Cond test;
        float threshold;
        int value;
        bool moves;
    };
    // The columns are test, threshold, value and whether the state changes. Greater is strict, as
    // 3 against 3 doesn't move. IsTrue and IsFalse also work on an int, where 0 counts as false.
    const Case cases[] = {
        {Cond::Equals, 3, 3, true},  {Cond::Equals, 3, 4, false},  {Cond::NotEquals, 3, 4, true},
        {Cond::Greater, 3, 4, true}, {Cond::Greater, 3, 3, false}, {Cond::Less, 3, 2, true},
        {Cond::IsTrue, 0, 0, false}, {Cond::IsFalse, 0, 0, true},
    };
    for (const Case& c : cases) {
        World w;
        headless::HeadlessDriver d{w};
        AnimationController* a = nullptr;
        w.RegisterScene("S", [&](Scene& s, World&) {
            a = &s.CreateRoot("a").AddComponent<AnimationController>();
        });
        w.LoadSceneNow("S");
        a->AddParameter("tutorialStep", Type::Int);
        a->AddState("A");
        a->AddState("B");
        a->AddTransition("A", "B", {{"tutorialStep", c.test, c.threshold}});
        a->SetInteger("tutorialStep", c.value);
        // One step is enough, as a transition whose conditions hold is taken in the first step
        // after the set.
        d.Step();
        EXPECT_EQ(a->currentState() == "B", c.moves)
            << "test " << static_cast<int>(c.test) << " " << c.threshold << " value " << c.value;
    }
}

TEST_F(AnimationControllerTest, ALoopingStateEndsOncePerRound) {
    std::vector<float> progress;
    anim->AddState("Snip", 0.25f, [&](float t) { progress.push_back(t); }).loop = true;
    driver.Step(6);  // 0.6 s: two whole rounds and a bit
    EXPECT_EQ(ended.size(), 2u);
    // Progress wraps instead of stopping at 1: the third step is at 0.3 s, which is 0.05 s into
    // round two, or 0.2. A one-shot state does reach 1, so a looping motion must not wait for that
    // value.
    for (float t : progress) {
        EXPECT_GE(t, 0.0f);
        EXPECT_LT(t, 1.0f);
    }
}
