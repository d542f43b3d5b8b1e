#pragma once
// Runs one authored action on its first frame: the start-up scene's move on to the main menu,
// the level-selection screen's marker placement, a native message subscription.

#include <functional>

#include "host/Component.h"

class FirstFrameCall : public host::Component {
public:
    explicit FirstFrameCall(std::function<void()> action) : action_(std::move(action)) {}

protected:
    void OnFirstFrame() override {
        if (action_) action_();
    }

private:
    std::function<void()> action_;
};
