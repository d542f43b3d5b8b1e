#pragma once
// Stars for a result: none for a failed task, one to three for a pass by how close it came.
// A level keeps the best it has earned under "LEVEL_STARS" followed by its number: a run
// through the level earns the stars of its weakest task.

#include <string>

namespace host {
class SettingsStore;
}
struct LevelObjective;
struct Task;

class StarRating {
public:
    StarRating() = delete;

    static constexpr int kMost = 3;
    static constexpr float kTwoStars = 0.85f;
    static constexpr float kThreeStars = 0.95f;

    static int ForAccuracy(bool passed, float accuracy);
    static int ForTask(const Task& task);

    static std::string Key(int levelNumber);
    static int Stored(const host::SettingsStore& store, int levelNumber);
    // After the level's last task: stores the run's stars when they beat the stored ones.
    // Returns the stars the level now holds.
    static int RecordLevel(host::SettingsStore& store, const LevelObjective& level);
};
