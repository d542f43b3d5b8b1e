#include "tools/ToolSubscriptions.h"

#include "core/GameManager.h"

void ToolSubscriptions::Add(GameManager& manager, ManagerEvent event,
                            std::function<void()> handler) {
    if (manager_.get() != &manager) {
        RemoveAll();
        manager_ = &manager;
    }
    (manager.*event).Add(static_cast<const void*>(this), std::move(handler));
    added_.push_back(event);
}

void ToolSubscriptions::RemoveAll() {
    // Each removal takes the last handler added under this owner from that event.
    if (GameManager* manager = manager_.get()) {
        for (ManagerEvent event : added_) (manager->*event).Remove(static_cast<const void*>(this));
    }
    added_.clear();
    manager_.reset();
}
