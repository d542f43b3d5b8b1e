#pragma once
// One level button. Its object is named with the level number, which is both the suffix of
// the level's unlock key and the number handed to the level controller.

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class SceneObject;
}

class Level : public host::Component {
public:
    host::Ref<host::SceneObject> lockObj;
    host::Ref<host::SceneObject> unlockObj;
    bool isUnlocked = false;

    void OnClick();

protected:
    void OnFirstFrame() override;
};
