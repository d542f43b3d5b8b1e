/*
 * Turns a task's status and accuracy into 0 to 3 stars and keeps each level's best in the settings
 * store.
 */
#include "content/ui/StarRating.h"

#include <algorithm>

#include "core/Utility.h"
#include "host/SettingsStore.h"
#include "levels/LevelObjective.h"
#include "levels/Task.h"

int StarRating::ForAccuracy(bool passed, float accuracy) {
    if (!passed) return 0;
    if (accuracy >= kThreeStars) return 3;
    if (accuracy >= kTwoStars) return 2;
    return 1;
}

int StarRating::ForTask(const Task& task) {
    return ForAccuracy(task.status == Utility::COMPLETE, task.percentageDone);
}

std::string StarRating::Key(int levelNumber) {
    return "LEVEL_STARS" + std::to_string(levelNumber);
}

int StarRating::Stored(const host::SettingsStore& store, int levelNumber) {
    return std::clamp(store.GetInt(Key(levelNumber), 0), 0, kMost);
}

int StarRating::RecordLevel(host::SettingsStore& store, const LevelObjective& level) {
    // Starts at the most so that the minimum can only fall: tasks worth 3, 2 and 3 stars give 2. A
    // level without tasks, or with a null one, gives 0.
    int run = level.allTask.empty() ? 0 : kMost;
    for (const auto& task : level.allTask) run = std::min(run, task ? ForTask(*task) : 0);
    const int best = std::max(run, Stored(store, level.levelNumber));
    // A best of 0 is not written, as `Stored` already reads a missing key as 0.
    if (best > 0) store.SetInt(Key(level.levelNumber), best);
    return best;
}
