/*
 * Fills the task list whenever the screen is enabled and chooses the scene to play. ShowTask
 * stores that choice in the shared Utility::GAME_PLAY, which NextButtonOnClick loads and the
 * results screen loads again for a replay. The controller must hold a level and a task first,
 * otherwise the screen is left as it is.
 */
#include "levels/LevelTask.h"

#include "core/Utility.h"
#include "host/PublisherSdk.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/World.h"
#include "levels/GameplayScene.h"
#include "levels/LevelController.h"
#include "menus/SceneManagement.h"
#include "menus/SoundController.h"

namespace {

void Activate(const std::vector<host::Ref<host::SceneObject>>& list, size_t index, bool on) {
    if (index < list.size() && list[index]) list[index]->SetActive(on);
}

}  // namespace

void LevelTask::ShowTask() {
    LevelController* levels = LevelController::instance.get();
    if (!levels || !levels->currentLevelObjective || !levels->currentTask) return;
    const auto& tasks = levels->currentLevelObjective->allTask;
    const size_t counter = static_cast<size_t>(levels->taskCounter);
    // A counter outside the list, a negative one included since it turns into a huge size_t, falls
    // back to the current task's type.
    const TaskType listed = counter < tasks.size() ? tasks[counter]->taskType : levels->currentTask->taskType;
    Utility::GAME_PLAY =
        GameplayScene::For(levels->currentLevelObjective->levelNumber, levels->currentTask->taskType, listed);
    if (LevelText) LevelText->text = levels->GetLevelNumber();
    for (const auto& task : tasks) {
        const auto type = static_cast<size_t>(task->taskType);
        Activate(allTask, type, true);
        // Panels go by type, so of two tasks of one type the later one decides the done sign.
        Activate(taskDoneSign, type, task->status == Utility::COMPLETE);
    }
    Activate(glowImagetask, static_cast<size_t>(listed), true);
}

void LevelTask::NextButtonOnClick() {
    if (SoundController::instance) SoundController::instance->ButtonClickAudio();
    if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::GAME_PLAY);
    world().Get<host::PublisherServices>().sdk().ShowInterstitial();
}

void LevelTask::BackButtonOnClick() {
    if (SoundController::instance) SoundController::instance->ButtonClickAudio();
    if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::LEVEL_SELECTION);
    world().Get<host::PublisherServices>().sdk().ShowInterstitial();
}
