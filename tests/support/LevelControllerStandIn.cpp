// Test-only stand-in for the level controller's two members the game manager's tests reach:
// becoming the instance and recording a task's status. The real controller replaces this
// file once it is on main.
#include "levels/LevelController.h"

void LevelController::OnCreate() {
    instance = this;
}

void LevelController::UpdateTaskStatus(const std::string& status) {
    if (currentTask) currentTask->status = status;
    if (!currentLevelObjective) return;
    auto& tasks = currentLevelObjective->allTask;
    if (taskCounter >= 0 && static_cast<size_t>(taskCounter) < tasks.size() && tasks[taskCounter])
        tasks[static_cast<size_t>(taskCounter)]->status = status;
}
