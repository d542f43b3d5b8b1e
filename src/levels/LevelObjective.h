#pragma once
// One level: its number and its tasks in play order. Tasks are shared records, so a plain
// copy of a level still writes into the same tasks; DeepCopy gives a level of its own.

#include <cstdint>
#include <memory>
#include <vector>

#include "levels/Task.h"

struct LevelObjective {
    std::int32_t levelNumber = 0;
    std::vector<std::shared_ptr<Task>> allTask;

    // New task records with equal values, so results written into the copy never reach
    // the authored level.
    LevelObjective DeepCopy() const;
};
