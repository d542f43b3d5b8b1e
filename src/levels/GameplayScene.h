#pragma once
// Which gameplay scene a task is played in, by level number and task type.

#include <string>

#include "core/TaskType.h"

class GameplayScene {
public:
    GameplayScene() = delete;
    // `currentType` is the current task's type, tested by the special cases; `listedType` is
    // the type of the task at the task counter, whose name is the default scene.
    static std::string For(int levelNumber, TaskType currentType, TaskType listedType);
};
