// Feeds arbitrary text to the level table and the target recipes, the authored JSON the game
// and the authoring command read. Besides crashes and undefined behaviour it checks what the
// readers promise: levels numbered 1, 2, 3... in order, each with tasks whose numbers are in
// range, and recipes that each carry a tag.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/LevelTable.h"
#include "content/levels/TargetRecipes.h"
#include "host/Log.h"

namespace {

void CheckLevels(const LevelTable::Levels& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelObjective& level = *levels[i];
        if (level.levelNumber != static_cast<int>(i) + 1 || level.allTask.empty()) __builtin_trap();
        for (const auto& task : level.allTask) {
            if (!(task->totalTime > 0.0f && std::isfinite(task->totalTime))) __builtin_trap();
            if (!(task->percentageDone >= 0.0f && task->percentageDone <= 1.0f)) __builtin_trap();
            if (!std::isfinite(task->timeTaken)) __builtin_trap();
            for (const std::int32_t step : task->washtool)
                if (step < 0) __builtin_trap();
        }
        // The controller plays a deep copy; it must hold the same tasks.
        const LevelObjective copy = level.DeepCopy();
        if (copy.allTask.size() != level.allTask.size()) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    host::Log log;
    log.SetSink({});
    CheckLevels(LevelTable::Parse(text, "fuzz", log));

    std::vector<std::string> errors;
    const content::TargetRecipes recipes = content::TargetRecipes::Parse(text, errors);
    for (const content::TargetRecipe& r : recipes.all())
        if (r.tag.empty() || recipes.Find(r.tag) == nullptr) __builtin_trap();
    return 0;
}
