/*
 * Drives timed routines from frame to frame. Start runs a routine at once; when it suspends, File
 * turns the wait left in its promise into a due frame or time, and the two phase methods resume
 * what is due. A record is shared between routines_ and its owner's list: Finish destroys the
 * coroutine and leaves the owner's list, while the record stays in routines_ until Compact sweeps
 * it at the end of a phase.
 */
#include "host/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "host/Component.h"
#include "host/Log.h"
#include "host/Time.h"

namespace host {

// Kept rather than rethrown, so resume() returns normally and Resume can clear its running flag
// before reporting.
void Routine::promise_type::unhandled_exception() { failure = std::current_exception(); }

namespace {

std::string WhatOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "not a standard exception";
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Finish empties the handle it destroys, so a finished record still in the list is not
    // destroyed twice.
    for (auto& s : routines_)
        if (s->handle) s->handle.destroy();
}

void RoutineScheduler::Start(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = &owner;
    routines_.push_back(state);
    owner.routines_.push_back(state);
    // Both lists hold the record before the first run, so the routine can already be cancelled or
    // finish inside it.
    Resume(state);
}

void RoutineScheduler::Cancel(RoutineState& state) {
    state.cancelled = true;
    // A coroutine must not be destroyed while its own body is executing; for a running one the
    // flag makes Resume finish it at its next suspension.
    if (!state.running) Finish(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& keep) {
    RoutineState& s = *keep;
    if (s.finished || s.cancelled) return;
    s.running = true;
    s.kind = WaitKind::None;
    s.handle.resume();
    s.running = false;
    // A routine that throws is a programming error: the game has no way to recover its state.
    if (const std::exception_ptr failure = s.handle.promise().failure)
        log_.Fatal("exception escaped a timed routine: " + WhatOf(failure));
    if (s.cancelled || s.handle.done()) {
        Finish(s);
        return;
    }
    File(s);
}

void RoutineScheduler::File(RoutineState& s) {
    WaitRequest& w = s.handle.promise().wait;
    s.kind = w.kind;
    // The wait cannot end in the frame that filed it: WaitSeconds{0} filed in frame 10 is due in
    // frame 11. End-of-frame waits override this below.
    s.resumeFrame = time_.frameCount() + 1;
    switch (w.kind) {
        case WaitKind::GameSeconds:
            s.resumeAt = time_.time() + w.seconds;
            break;
        case WaitKind::RealSeconds:
            s.resumeAt = time_.unscaledTime() + w.seconds;
            break;
        case WaitKind::EndOfFrame:
            // Same frame, unless we are already past its drawing.
            s.resumeFrame = time_.frameCount();
            break;
        case WaitKind::Condition:
            s.condition = std::move(w.condition);
            break;
        default:
            break;
    }
    w = {};
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.finished) return;
    // Set before destroy(), which runs the destructors of the routine's locals: a Cancel reached
    // from one of them then returns at once.
    s.finished = true;
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    s.condition = nullptr;
    if (s.owner) {
        auto& own = s.owner->routines_;
        own.erase(std::remove_if(own.begin(), own.end(),
                                 [&](const std::shared_ptr<RoutineState>& r) { return r.get() == &s; }),
                  own.end());
        s.owner = nullptr;
    }
}

bool RoutineScheduler::IsDue(const RoutineState& s) const {
    if (s.finished || s.cancelled || s.running) return false;
    // Tested before the condition, so a condition is not called again in the frame that filed it.
    if (time_.frameCount() < s.resumeFrame) return false;
    switch (s.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return time_.time() >= s.resumeAt;
        case WaitKind::RealSeconds:
            return time_.unscaledTime() >= s.resumeAt;
        case WaitKind::Condition:
            return s.condition && s.condition();
        // End-of-frame waits land here too; ResumeEndOfFramePhase makes its own test for them.
        default:
            return false;
    }
}

void RoutineScheduler::ResumeUpdatePhase() {
    // Routines started during this phase wait for the next frame's phase.
    const auto snapshot = routines_;
    // IsDue is asked right before each resume, so a routine cancelled by an earlier one in this
    // pass is skipped.
    for (const auto& s : snapshot)
        if (s->kind != WaitKind::EndOfFrame && IsDue(*s)) Resume(s);
    Compact();
}

void RoutineScheduler::ResumeEndOfFramePhase() {
    // Iterates a copy because a resumed routine may start others, which grows routines_ and would
    // invalidate its iterators.
    const auto snapshot = routines_;
    for (const auto& s : snapshot) {
        if (s->kind != WaitKind::EndOfFrame || s->finished || s->cancelled || s->running) continue;
        if (time_.frameCount() < s->resumeFrame) continue;
        Resume(s);
    }
    // A routine that waits for the end of the frame again from here means the next one.
    for (const auto& s : routines_)
        if (s->kind == WaitKind::EndOfFrame && s->resumeFrame <= time_.frameCount() && !s->finished)
            s->resumeFrame = time_.frameCount() + 1;
    Compact();
}

void RoutineScheduler::Compact() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::shared_ptr<RoutineState>& s) { return s->finished; }),
                    routines_.end());
}

}  // namespace host

