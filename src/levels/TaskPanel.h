#pragma once
// Reports the end of the goal-picture zoom animation to the gameplay screen.

#include "host/Component.h"
#include "host/Object.h"
#include "levels/GamePlay.h"

class TaskPanel : public host::Component {
public:
    host::Ref<GamePlay> gamePlayScript;

    void TaskPanelAnimComplete() {
        if (gamePlayScript) gamePlayScript->TaskPanelAnimComplete();
    }
};
