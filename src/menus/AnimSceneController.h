#pragma once
// The intro animation's exit to the task list, called by the animation's authored end.

#include "core/Utility.h"
#include "host/Component.h"
#include "menus/SceneManagement.h"

class AnimSceneController : public host::Component {
public:
    void LoadLevelTask() {
        if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::LEVEL_TASK);
    }
};
