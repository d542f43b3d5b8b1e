/*
 * Carries the player from the level list through a level's tasks and back. LevelButtonClicked
 * makes a private copy of the level and starts at task 0; NextButtonClicked moves taskCounter and
 * currentTask on together, or returns to the list after the last task. UpdateTaskStatus records
 * results in the copy, and CheckLevelComplete writes the next level's unlock to the settings.
 */
#include "levels/LevelController.h"

#include <cstdio>

#include "core/KeepFirst.h"
#include "core/Utility.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/World.h"
#include "host/Texts.h"
#include "menus/SceneManagement.h"
#include "menus/SoundController.h"

void LevelController::OnCreate() {
    if (!KeepFirst(*this, instance)) return;
    world().time().SetTargetFrameRate(60);
    world().settings().SetInt(Utility::LEVEL_NUMBER + "1", 1);
}

void LevelController::LevelButtonClicked(int index) {
    taskCounter = 0;
    if (SoundController::instance) SoundController::instance->BackgroundMusicPlay();
    if (index < 1 || index > static_cast<int>(allLevelObjective.size()) ||
        allLevelObjective[static_cast<size_t>(index - 1)]->allTask.empty()) {
        world().log().Write("Level " + std::to_string(index) + " has no authored tasks");
        return;
    }
    // Level n is entry n - 1. Statuses go into the copy, so choosing the level again starts from
    // the authored records.
    currentLevelObjective =
        std::make_shared<LevelObjective>(allLevelObjective[static_cast<size_t>(index - 1)]->DeepCopy());
    currentTask = currentLevelObjective->allTask.front();
    const std::string& next = index == 1 ? Utility::ANIMATION : Utility::LEVEL_TASK;
    if (SceneManagement::instance) SceneManagement::instance->LoadScene(next);
}

void LevelController::UpdateTaskStatus(const std::string& status) {
    if (currentTask) currentTask->status = status;
    if (currentLevelObjective && taskCounter >= 0 &&
        taskCounter < static_cast<int>(currentLevelObjective->allTask.size()))
        currentLevelObjective->allTask[static_cast<size_t>(taskCounter)]->status = status;
}

void LevelController::CheckLevelComplete() {
    if (!currentLevelObjective) return;
    // Passes only on the last task: with three tasks, taskCounter must be 2. The status is not
    // tested here, so this must be called after a pass.
    if (static_cast<int>(currentLevelObjective->allTask.size()) != taskCounter + 1) return;
    const int next = currentLevelObjective->levelNumber + 1;
    host::SettingsStore& store = world().settings();
    store.SetInt(Utility::LEVEL_NUMBER + std::to_string(next), 1);
    // Replaying an early level must not lower the mark: passing level 3 with the mark at 8 leaves
    // it at 8.
    if (store.GetInt(Utility::LAST_UNLOCKED_LEVEL, 0) < next) store.SetInt(Utility::LAST_UNLOCKED_LEVEL, next);
}

void LevelController::NextButtonClicked() {
    taskCounter += 1;
    const int count = currentLevelObjective ? static_cast<int>(currentLevelObjective->allTask.size()) : 0;
    if (taskCounter < count) {
        currentTask = currentLevelObjective->allTask[static_cast<size_t>(taskCounter)];
        if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::LEVEL_TASK);
    } else {
        taskCounter = 0;
        if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::LEVEL_SELECTION);
    }
}

std::string LevelController::GetLevelNumber() const {
    const int n = currentLevelObjective ? currentLevelObjective->levelNumber : 0;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return world().Get<host::Texts>()("关卡 : ") + digits;
}
