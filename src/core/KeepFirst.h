#pragma once
// The game's long-lived services (the level controller, the scene loader, the sound
// controller, the advert panels) come with the scene that starts the game, which a run may
// load again: the first of each claims its `instance` and lives across scene loads, and a
// later one takes its object away. True for the one kept.

#include "host/Object.h"
#include "host/SceneObject.h"
#include "host/World.h"

template <class T>
bool KeepFirst(T& component, host::Ref<T>& instance) {
    if (instance && instance.get() != &component) {
        component.world().Destroy(component.object());
        return false;
    }
    instance = host::Ref<T>(&component);
    component.world().KeepAlive(component.object());
    return true;
}
