#include "host/SceneBuild.h"

namespace host {

// What escapes a builder goes on to whoever loads the scene, as from a builder that is not
// sliced.
void SceneBuild::promise_type::unhandled_exception() { throw; }

SceneBuild& SceneBuild::operator=(SceneBuild&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

SceneBuild::~SceneBuild() {
    if (handle_) handle_.destroy();
}

bool SceneBuild::RunSlice() {
    for (;;) {
        if (done()) return true;
        // The innermost part that is still under way runs; its caller waits on it.
        Handle caller;
        Handle running = handle_;
        while (running.promise().part) {
            caller = running;
            running = running.promise().part;
        }
        running.resume();
        if (running.done()) {
            // The part ended: its caller goes on in the same slice.
            if (caller) caller.promise().part = {};
            continue;
        }
        // It began to wait on a part of its own: that part starts in this slice too.
        if (running.promise().part) continue;
        return false;
    }
}

}  // namespace host
