/*
 * Runs a parameter-driven state machine once per late frame. Setters only store values and raise
 * an event; transitions read them when OnLateFrame runs, so several sets before that are judged by
 * their last values. Each update first settles which state is current, then Advance moves that
 * state's clock and runs its callbacks. The current state is kept as an index into states_, with
 * -1 meaning that no update has entered one yet.
 */
#include "host/AnimationController.h"

#include <cmath>

#include "host/SceneObject.h"
#include "host/World.h"

namespace host {

void AnimationController::AddParameter(std::string name, ParameterType type, float initial) {
    Parameter p{type};
    // The start value goes into all three fields, and the type decides which one is read: 2.7
    // gives 2, 2.7 and true.
    p.i = static_cast<int>(initial);
    p.f = initial;
    p.b = initial != 0.0f;
    // Adding a name again replaces the old parameter, type included, without raising parameterSet.
    parameters_.insert_or_assign(std::move(name), p);
}

const AnimationController::Parameter* AnimationController::Find(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? nullptr : &it->second;
}

// Null tells the setter that the set was refused, so no value changes and parameterSet is not
// raised.
AnimationController::Parameter* AnimationController::FindForSet(std::string_view name,
                                                                ParameterType type,
                                                                const char* typeName) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        Warn("Parameter '" + std::string(name) + "' does not exist.");
        return nullptr;
    }
    if (it->second.type != type) {
        Warn("Parameter '" + std::string(name) + "' is not " + typeName + ".");
        return nullptr;
    }
    return &it->second;
}

void AnimationController::SetInteger(std::string_view name, int value) {
    if (Parameter* p = FindForSet(name, ParameterType::Int, "an int")) {
        p->i = value;
        Changed(name);
    }
}

void AnimationController::SetFloat(std::string_view name, float value) {
    if (Parameter* p = FindForSet(name, ParameterType::Float, "a float")) {
        p->f = value;
        Changed(name);
    }
}

void AnimationController::SetBool(std::string_view name, bool value) {
    if (Parameter* p = FindForSet(name, ParameterType::Bool, "a bool")) {
        p->b = value;
        Changed(name);
    }
}

void AnimationController::SetTrigger(std::string_view name) {
    if (Parameter* p = FindForSet(name, ParameterType::Trigger, "a trigger")) {
        p->b = true;
        Changed(name);
    }
}

void AnimationController::ResetTrigger(std::string_view name) {
    if (Parameter* p = FindForSet(name, ParameterType::Trigger, "a trigger")) {
        p->b = false;
        Changed(name);
    }
}

int AnimationController::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->type == ParameterType::Int ? p->i : 0;
}

float AnimationController::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->type == ParameterType::Float ? p->f : 0.0f;
}

bool AnimationController::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && (p->type == ParameterType::Bool || p->type == ParameterType::Trigger) && p->b;
}

AnimationController::State& AnimationController::AddState(std::string name, float duration,
                                                          std::function<void(float)> apply) {
    State& s = states_.emplace_back();
    s.name = std::move(name);
    s.duration = duration;
    s.apply = std::move(apply);
    return s;
}

AnimationController::Transition& AnimationController::AddTransition(
    std::string from, std::string to, std::vector<Condition> conditions) {
    Transition& t = transitions_.emplace_back();
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    return t;
}

std::string AnimationController::currentState() const {
    return current_ < 0 ? std::string() : states_[static_cast<size_t>(current_)].name;
}

float AnimationController::stateProgress() const {
    if (current_ < 0) return 0.0f;
    const State& s = states_[static_cast<size_t>(current_)];
    // A finished one-shot state leaves time_ at or past its duration: 0.6 over 0.5 would otherwise
    // report 1.2.
    if (!moving_) return 1.0f;
    return s.duration > 0.0f ? time_ / s.duration : 1.0f;
}

bool AnimationController::Holds(const Condition& c) const {
    const Parameter* p = Find(c.parameter);
    // An undeclared parameter fails every test, even NotEquals and IsFalse.
    if (!p) return false;
    // All types are compared as double, which holds int and float values exactly. A set bool or
    // trigger counts as 1, so Equals 1 matches it.
    double v = 0.0;
    switch (p->type) {
        case ParameterType::Int:
            v = p->i;
            break;
        case ParameterType::Float:
            v = p->f;
            break;
        case ParameterType::Bool:
        case ParameterType::Trigger:
            v = p->b ? 1.0 : 0.0;
            break;
    }
    using Test = Condition::Test;
    switch (c.test) {
        case Test::Equals:
            return v == static_cast<double>(c.value);
        case Test::NotEquals:
            return v != static_cast<double>(c.value);
        case Test::Greater:
            return v > static_cast<double>(c.value);
        case Test::Less:
            return v < static_cast<double>(c.value);
        case Test::IsTrue:
            return v != 0.0;
        case Test::IsFalse:
            return v == 0.0;
    }
    return false;
}

void AnimationController::OnLateFrame() {
    if (states_.empty()) return;
    bool entered = false;
    if (current_ < 0) {
        // A transition may leave the first state in this same update, in which case its apply is
        // not run.
        Enter(0);
        entered = true;
    }
    const int before = current_;
    TakeTransition();
    // Tells Advance to run a newly entered state even when the frame time is 0, so its first pose
    // appears while the game is paused.
    entered = entered || current_ != before;
    const Time& t = world().time();
    Advance(updateMode == UpdateMode::UnscaledTime ? t.unscaledDeltaTime() : t.deltaTime(),
            entered);
}

void AnimationController::TakeTransition() {
    const std::string& here = states_[static_cast<size_t>(current_)].name;
    for (const Transition& tr : transitions_) {
        if (!tr.from.empty() && tr.from != here) continue;
        // ended_ stays true after a looping state's first round, so from then on an afterEnd
        // transition can also be taken in mid-round.
        if (tr.to == here || (tr.afterEnd && !ended_)) continue;
        bool all = true;
        // Without conditions this stays true, so the transition is taken as soon as the checks
        // above allow it.
        for (const Condition& c : tr.conditions) all = all && Holds(c);
        if (!all) continue;
        int target = -1;
        // If several states share the name, the last one added wins.
        for (size_t i = 0; i < states_.size(); ++i)
            if (states_[i].name == tr.to) target = static_cast<int>(i);
        // Skipping here, before the triggers are cleared, leaves them set for later transitions.
        // The warning repeats each update in which this transition is reached with its conditions
        // holding.
        if (target < 0) {
            Warn("Animation state '" + tr.to + "' does not exist.");
            continue;
        }
        // The transition used up the triggers it tested.
        for (const Condition& c : tr.conditions)
            if (auto it = parameters_.find(c.parameter);
                it != parameters_.end() && it->second.type == ParameterType::Trigger)
                it->second.b = false;
        Enter(target);
        return;
    }
}

// The clock restarts at 0, so time the previous state ran past its end is not carried over.
void AnimationController::Enter(int index) {
    current_ = index;
    time_ = 0.0f;
    moving_ = true;
    ended_ = false;
}

void AnimationController::Advance(float dt, bool entered) {
    // A finished one-shot state stays still until another state is entered.
    if (!moving_ || (dt <= 0.0f && !entered)) return;
    const int index = current_;
    const State& s = states_[static_cast<size_t>(index)];
    time_ += dt;
    // A duration of 0 ends at once, even with no frame time, and never reaches the divisions
    // below.
    bool reachedEnd = s.duration <= 0.0f || time_ >= s.duration;
    float progress = 1.0f;
    if (!reachedEnd) {
        progress = time_ / s.duration;
    } else if (s.loop && s.duration > 0.0f) {
        // Keeps the overshoot so the rhythm does not drift: 1.2 seconds in a 0.5 second loop
        // leaves 0.2 and a progress of 0.4. The end is still reported once, however many rounds
        // the frame covered.
        time_ = std::fmod(time_, s.duration);
        progress = time_ / s.duration;
    } else {
        moving_ = false;
    }
    // The callbacks may change this controller, so they are copied out before running.
    const std::string name = s.name;
    const auto apply = s.apply;
    const auto onEnd = s.onEnd;
    if (apply) apply(progress);
    if (!reachedEnd) return;
    // TakeTransition has already run in this update, so an afterEnd transition waiting for this
    // end is taken in the next one at the earliest.
    ended_ = true;
    if (onEnd) onEnd();
    stateEnded.Raise(name);
}

void AnimationController::Warn(const std::string& line) const {
    // Without a world there is no log to reach, and the warning is dropped.
    if (World* w = object().world()) w->log().Write(line);
}

}  // namespace host
