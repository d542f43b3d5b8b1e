/*
 * Applies a component's enabled switch and ties its routines to its life. The switch is stored
 * first, and the world runs a hook only when the object's state and running_ call for it.
 */
#include "host/Component.h"

#include <cassert>

#include "host/SceneObject.h"
#include "host/World.h"

namespace host {

Component::~Component() {
    for (auto& r : routines_) r->owner = nullptr;
}

World& Component::world() const {
    assert(object_ && object_->world() && "component is not live");
    return *object_->world();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!object_ || !object_->isLive() || !created_ || !object_->activeInHierarchy()) return;
    if (on && !running_)
        object_->world()->RunEnable(*this);
    else if (!on && running_)
        object_->world()->RunDisable(*this);
}

void Component::StartRoutine(Routine routine) {
    if (!running_) return;
    world().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (!object_ || !object_->isLive()) return;
    // Walks a copy, so cancelling may drop entries from routines_ without upsetting the loop.
    const auto copy = routines_;
    for (auto& r : copy) world().routines().Cancel(*r);
}

}  // namespace host
