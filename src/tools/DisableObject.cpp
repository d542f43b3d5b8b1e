#include "tools/DisableObject.h"

#include "host/SceneObject.h"
#include "host/World.h"
#include "tools/PoolManager.h"

void DisableObject::OnEnable() {
    StartRoutine(DisableIt());
}

host::Routine DisableObject::DisableIt() {
    co_await host::WaitSeconds{timeToDisable};
    // Without a pool manager there is no pool to go back to: the effect just goes away.
    if (PoolManager* pool = PoolManager::instance.get())
        pool->ReturnObjectToPool(object());
    else
        world().Destroy(object());
}
