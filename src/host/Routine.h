#pragma once
// Timed routines as C++20 coroutines. A routine is a member function returning Routine that
// co_awaits one of the waits below; the world resumes it in the matching phase of a frame.
//
//   host::Routine Fade() {
//       co_await host::NextFrame{};
//       co_await host::WaitSeconds{1.0f};   // game time: frozen at time scale 0
//       co_await host::WaitUntil{[this] { return alpha == 1.0f; }};
//   }
//   StartRoutine(Fade());

#include <exception>
#include <functional>
#include <memory>

#include "host/Coroutine.h"

namespace host {

class Component;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Condition };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0.0f;
    std::function<bool()> condition;
};

struct RoutineState;

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        // What escaped the routine's body; the scheduler stops the game on it.
        std::exception_ptr failure;
        Routine get_return_object() {
            return Routine(CoroutineHandle<promise_type>::from_promise(*this));
        }
        SuspendAlways initial_suspend() noexcept { return {}; }
        SuspendAlways final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = CoroutineHandle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Waits. Each stores its request in the promise; the scheduler files the routine accordingly.
namespace detail {
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::NextFrame, 0.0f, {}}}; }
};
struct WaitSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::GameSeconds, seconds, {}}}; }
};
struct WaitRealSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::RealSeconds, seconds, {}}}; }
};
struct EndOfFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::EndOfFrame, 0.0f, {}}}; }
};
// Tested once per frame; a condition already true does not wait at all.
struct WaitUntil {
    std::function<bool()> condition;
    struct Awaiter {
        std::function<bool()> condition;
        bool await_ready() const { return condition(); }
        void await_suspend(Routine::Handle h) noexcept {
            h.promise().wait = {WaitKind::Condition, 0.0f, std::move(condition)};
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return {condition}; }
};

// The scheduler's record of one routine.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    WaitKind kind = WaitKind::None;
    double resumeAt = 0.0;      // game or real seconds, by kind
    long long resumeFrame = 0;  // earliest frame for frame-based resumption
    std::function<bool()> condition;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};

}  // namespace host
