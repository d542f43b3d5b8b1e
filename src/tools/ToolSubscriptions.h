#pragma once
// The handlers one tool adds to the game manager's touch events while it is enabled, so that
// disabling it takes every one of them away again, even if the manager is already gone.

#include <functional>
#include <vector>

#include "host/Event.h"
#include "host/Object.h"

class GameManager;

class ToolSubscriptions {
public:
    using ManagerEvent = host::Event<> GameManager::*;

    ToolSubscriptions() = default;
    ToolSubscriptions(const ToolSubscriptions&) = delete;
    ToolSubscriptions& operator=(const ToolSubscriptions&) = delete;
    ~ToolSubscriptions() { RemoveAll(); }

    // Adds `handler` to `event` of `manager`; handlers of one event run in the order added.
    void Add(GameManager& manager, ManagerEvent event, std::function<void()> handler);
    void RemoveAll();

private:
    host::Ref<GameManager> manager_;
    std::vector<ManagerEvent> added_;
};
