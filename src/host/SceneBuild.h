#pragma once
// A scene builder that can spread its work over frames: a coroutine that builds a part,
// then hands control back with `co_await host::NextSlice{}`; the world runs one slice a frame
// while the scene on screen goes on, and brings the new scene to life after the last slice.
// A part built by a routine of its own is awaited (`co_await BuildRoom(scene)`): its slices
// are the caller's. Built in one go (at start-up, in tests, headless), the same code makes
// the same scene.
//
//   host::SceneBuild Build(host::Scene& scene, host::World& world) {
//       BuildRoom(scene);
//       co_await host::NextSlice{};
//       co_await BuildInterface(scene, world);
//   }

#include "host/Coroutine.h"

namespace host {

class SceneBuild {
public:
    struct promise_type {
        // The part this builder waits on, run in its place until it ends.
        CoroutineHandle<promise_type> part;
        SceneBuild get_return_object() {
            return SceneBuild(CoroutineHandle<promise_type>::from_promise(*this));
        }
        SuspendAlways initial_suspend() noexcept { return {}; }
        SuspendAlways final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = CoroutineHandle<promise_type>;

    SceneBuild(SceneBuild&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    SceneBuild& operator=(SceneBuild&& o) noexcept;
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;
    ~SceneBuild();

    // Runs the build up to its next slice end; true once it has finished.
    bool RunSlice();
    void RunToEnd() {
        while (!RunSlice()) {
        }
    }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a part runs it as part of the caller's build.
    struct PartAwaiter {
        Handle part;
        bool await_ready() const noexcept { return !part || part.done(); }
        void await_suspend(Handle caller) noexcept { caller.promise().part = part; }
        void await_resume() const noexcept {}
    };
    PartAwaiter operator co_await() const& noexcept { return {handle_}; }

private:
    explicit SceneBuild(Handle h) : handle_(h) {}
    Handle handle_;
};

// Ends the current slice: the build goes on in the next frame.
struct NextSlice {
    bool await_ready() const noexcept { return false; }
    void await_suspend(SceneBuild::Handle) const noexcept {}
    void await_resume() const noexcept {}
};

}  // namespace host
