#pragma once
// Marks an effect instance with the pool it belongs to, so it can find its way back.

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class SceneObject;
}

class PooledObject : public host::Component {
public:
    PooledObject() { SetReceivesFrameHooks(false); }

    host::Ref<host::SceneObject> poolParent;
    int poolKey = 0;
};
