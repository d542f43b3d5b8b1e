#pragma once
// The authored levels, read from the asset "levels.json": {"levels": [{"levelNumber": 1,
// "allTask": [{"taskType": "BeardCut", "totalTime": 90, ...}, ...]}, ...]}. The level
// controller finds level n at entry n - 1, so the table is read in order and stops, with a
// log line naming the entry, at the first one that is malformed or out of place.

#include <memory>
#include <string_view>
#include <vector>

#include "levels/LevelObjective.h"

namespace host {
class Log;
class World;
}  // namespace host

class LevelTable {
public:
    static constexpr std::string_view kPath = "levels.json";

    using Levels = std::vector<std::shared_ptr<LevelObjective>>;

    // `where` names the source in log lines.
    static Levels Parse(std::string_view json, std::string_view where, host::Log& log);
    // The table from the world's asset folder; empty, with a log line, when it is missing.
    static Levels Load(host::World& world);
};
