#pragma once
// A world with the long-lived services of a run (level controller, scene loader, sound
// controller) on an object kept alive across loads, levels built in code, and a headless
// driver. Scenes are registered by the tests that need them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/TaskType.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "levels/LevelObjective.h"
#include "levels/Task.h"
#include "platform/headless/HeadlessDriver.h"

class PresentationFixture : public ::testing::Test {
protected:
    PresentationFixture();

    host::World world;
    headless::HeadlessDriver driver{world};
    LevelController* levels = nullptr;

    // Level `number` with one task of each type given.
    static std::shared_ptr<LevelObjective> MakeLevel(int number,
                                                     const std::vector<TaskType>& tasks);
    // Levels 1 to `count`, each with a cut and a wash task.
    void AuthorLevels(int count);
    // Plays a private copy of a level from task `current`, as level selection would.
    void PlayLevel(int number, const std::vector<TaskType>& tasks, size_t current = 0);
};
