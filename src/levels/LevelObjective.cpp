/*
 * Copies a level task by task, keeping null entries in place so that indexes match the authored
 * level.
 */
#include "levels/LevelObjective.h"

LevelObjective LevelObjective::DeepCopy() const {
    LevelObjective copy;
    copy.levelNumber = levelNumber;
    copy.allTask.reserve(allTask.size());
    for (const auto& task : allTask)
        copy.allTask.push_back(task ? std::make_shared<Task>(*task) : nullptr);
    return copy;
}
