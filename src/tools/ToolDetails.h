#pragma once
// One button of the in-task tool bar: stands for one tool, shows a lock badge while the
// player does not own it, selects it when owned and opens its purchase pop-up when not.

#include <string>

#include "core/Utility.h"
#include "host/Component.h"
#include "host/Event.h"
#include "host/Object.h"

namespace host {
class SceneObject;
}
class GameManager;

class ToolDetails : public host::Component {
public:
    ToolDetails() { SetReceivesFrameHooks(false); }

    Utility::Tool toolName = Utility::Tool::NONE;
    bool isUnlocked = false;
    host::Ref<host::SceneObject> lockObj;

    // Refreshes ownership when `name` is this button's tool.
    void Set(const std::string& name);
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Ended when disabled.
    host::Subscriptions subscriptions_;
};
