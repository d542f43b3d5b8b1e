/*
 * Builds the services, level data and play state that presentation tests start from. The
 * constructor keeps a borrowed pointer to the level controller, and the other setup methods write
 * through it. MakeLevel supplies both the controller's list of levels and the single level put in
 * play.
 */
#include "PresentationFixture.h"

#include "menus/SceneManagement.h"
#include "menus/SoundController.h"

PresentationFixture::PresentationFixture() {
    host::SceneObject& services = world.CreateObject("Services");
    world.KeepAlive(services);
    services.AddComponent<SceneManagement>();
    services.AddComponent<SoundController>();
    levels = &services.AddComponent<LevelController>();
}

std::shared_ptr<LevelObjective> PresentationFixture::MakeLevel(int number,
                                                               const std::vector<TaskType>& tasks) {
    auto level = std::make_shared<LevelObjective>();
    level->levelNumber = number;
    for (TaskType type : tasks) {
        auto task = std::make_shared<Task>();
        task->taskType = type;
        task->totalTime = 60.0f;
        // The reward grows with the level number, so each task of level 3 earns 30.
        task->coinEarnedAmount = 10 * number;
        level->allTask.push_back(task);
    }
    return level;
}

void PresentationFixture::AuthorLevels(int count) {
    levels->allLevelObjective.clear();
    for (int n = 1; n <= count; ++n)
        levels->allLevelObjective.push_back(
            MakeLevel(n, {TaskType::BeardCut, TaskType::BeardWash}));
}

void PresentationFixture::PlayLevel(int number, const std::vector<TaskType>& tasks,
                                    size_t current) {
    levels->currentLevelObjective =
        std::make_shared<LevelObjective>(MakeLevel(number, tasks)->DeepCopy());
    levels->taskCounter = static_cast<int>(current);
    // Set after the copy above, because the task must come from that copy's own list. An index at
    // or past the end, such as 1 with one task, leaves no current task.
    levels->currentTask =
        current < tasks.size() ? levels->currentLevelObjective->allTask[current] : nullptr;
}
