#pragma once
// Holds every level, the private copy of the one being played and its current task, and
// writes level unlocks. Lives for the whole run.

#include <memory>
#include <string>
#include <vector>

#include "core/BeardList.h"
#include "host/Component.h"
#include "host/Object.h"
#include "levels/LevelObjective.h"
#include "levels/Task.h"

namespace host {
struct Sprite;
}

class LevelController : public host::Component {
public:
    static inline host::Ref<LevelController> instance;

    std::vector<std::shared_ptr<LevelObjective>> allLevelObjective;
    // How many levels the game has: level n is entry n - 1, so the last is level LevelCount().
    int LevelCount() const { return static_cast<int>(allLevelObjective.size()); }
    std::shared_ptr<LevelObjective> currentLevelObjective;
    std::shared_ptr<Task> currentTask;
    int taskCounter = 0;
    bool freemode = false;
    std::shared_ptr<host::Sprite> currentTaskSprite;
    SharedBeardList currentBeardForBeardWash;

    void LevelButtonClicked(int index);
    void UpdateTaskStatus(const std::string& status);
    void CheckLevelComplete();
    void NextButtonClicked();
    std::string GetLevelNumber() const;

protected:
    void OnCreate() override;
};
