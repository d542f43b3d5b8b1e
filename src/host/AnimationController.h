#pragma once
// Authored motion driven by named parameters. Content declares the parameters and a small
// state machine in code: each state runs its `apply` callback with its progress from 0 to 1
// over `duration` seconds (ending on exactly 1), then calls `onEnd` and raises `stateEnded`;
// transitions move to another state when their conditions on the parameters hold.
//
//   anim.AddParameter("fade", AnimationController::ParameterType::Int);
//   anim.AddState("Idle");
//   anim.AddState("Out", 0.5f, [img](float t) { img->color.a = t; }).onEnd = [] { ... };
//   anim.AddTransition("", "Out", {{"fade", Test::Equals, 2}});
//
// Once per frame, in the late-frame hook: at most one transition is taken (the first in the
// order added whose conditions hold; a transition never re-enters the current state), then
// the current state advances by the frame time, scaled or unscaled as chosen. A trigger stays
// set until a transition that tests it is taken, or until it is reset. State and parameters
// are kept while the component is switched off.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/Component.h"
#include "host/Event.h"

namespace host {

class AnimationController : public Component {
public:
    enum class ParameterType { Int, Float, Bool, Trigger };
    enum class UpdateMode { GameTime, UnscaledTime };

    struct Condition {
        enum class Test { Equals, NotEquals, Greater, Less, IsTrue, IsFalse };
        Condition(std::string p, Test t, float v = 0.0f)
            : parameter(std::move(p)), test(t), value(v) {}
        std::string parameter;
        Test test;
        float value;
    };
    struct State {
        std::string name;
        float duration = 0.0f;  // seconds; 0 reaches the end at once
        std::function<void(float t01)> apply;
        std::function<void()> onEnd;
        bool loop = false;  // starts over at the end (ending once per round)
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        bool afterEnd = false;  // only once the current state has reached its end
    };

    // On game time the motion stands still while the game is paused; unscaled runs regardless.
    UpdateMode updateMode = UpdateMode::GameTime;

    void AddParameter(std::string name, ParameterType type, float initial = 0.0f);
    bool HasParameter(std::string_view name) const { return parameters_.count(name) != 0; }

    // Setting a parameter that was not declared, or with the wrong type, is refused with a
    // log line; reading one gives 0 or false.
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // also reads a trigger
    // Raised with the parameter's name for every accepted set, even one to the same value.
    Event<const std::string&> parameterSet;

    // The first state added is where the controller starts. The references returned stay
    // valid, for setting `onEnd`, `loop` or `afterEnd` afterwards.
    State& AddState(std::string name, float duration = 0.0f, std::function<void(float)> apply = {});
    Transition& AddTransition(std::string from, std::string to,
                              std::vector<Condition> conditions = {});
    // Empty before the first update.
    std::string currentState() const;
    float stateProgress() const;
    Event<const std::string&> stateEnded;

protected:
    void OnLateFrame() override;

private:
    struct Parameter {
        ParameterType type;
        int i = 0;
        float f = 0.0f;
        bool b = false;
    };

    Parameter* FindForSet(std::string_view name, ParameterType type, const char* typeName);
    const Parameter* Find(std::string_view name) const;
    void Changed(std::string_view name) { parameterSet.Raise(std::string(name)); }
    bool Holds(const Condition& c) const;
    void TakeTransition();
    void Enter(int index);
    void Advance(float dt, bool entered);
    void Warn(const std::string& line) const;

    std::map<std::string, Parameter, std::less<>> parameters_;
    std::deque<State> states_;  // a deque keeps the references AddState hands out
    std::deque<Transition> transitions_;
    int current_ = -1;
    float time_ = 0.0f;
    bool moving_ = false;  // not yet at the end of a one-shot state
    bool ended_ = false;   // the current state has reached its end at least once
};

}  // namespace host
