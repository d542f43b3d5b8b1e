#pragma once
// Shows its target while a condition holds and hides it otherwise, checked every frame:
// the hint that a tap skips the camera's approach, for as long as the approach runs.

#include <functional>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class SceneObject;
}

class ShowWhile : public host::Component {
public:
    ShowWhile(host::Ref<host::SceneObject> target, std::function<bool()> condition)
        : target_(std::move(target)), condition_(std::move(condition)) {}

protected:
    void OnLateFrame() override;

private:
    host::Ref<host::SceneObject> target_;
    std::function<bool()> condition_;
};
