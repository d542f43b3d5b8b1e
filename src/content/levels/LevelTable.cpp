#include "content/levels/LevelTable.h"

#include <nlohmann/json.hpp>
#include <string>

#include "host/Log.h"
#include "host/World.h"

namespace {

using nlohmann::json;

TaskType ReadTaskType(const json& value) {
    if (value.is_number_integer()) {
        const int n = value.get<int>();
        if (n >= 0 && n <= 2) return static_cast<TaskType>(n);
    } else if (value.is_string()) {
        for (const TaskType t : {TaskType::BeardCut, TaskType::BeardWash, TaskType::HairCut})
            if (value.get<std::string>() == TaskTypeName(t)) return t;
    }
    throw std::invalid_argument("unknown taskType " + value.dump());
}

// Absent optional fields keep the record's defaults; present ones must have the right type.
template <class T>
void ReadOptional(const json& object, const char* key, T& out) {
    if (auto it = object.find(key); it != object.end()) out = it->get<T>();
}

std::shared_ptr<Task> ReadTask(const json& value) {
    auto task = std::make_shared<Task>();
    task->taskType = ReadTaskType(value.at("taskType"));
    task->totalTime = value.at("totalTime").get<float>();
    if (!(task->totalTime > 0.0f)) throw std::invalid_argument("totalTime must be positive");
    ReadOptional(value, "taskSpriteName", task->taskSpriteName);
    ReadOptional(value, "taskTextAssetName", task->taskTextAssetName);
    ReadOptional(value, "coinEarnedAmount", task->coinEarnedAmount);
    ReadOptional(value, "status", task->status);
    ReadOptional(value, "percentageDone", task->percentageDone);
    ReadOptional(value, "timeTaken", task->timeTaken);
    ReadOptional(value, "washtool", task->washtool);
    return task;
}

std::shared_ptr<LevelObjective> ReadLevel(const json& value, int expectedNumber) {
    auto level = std::make_shared<LevelObjective>();
    level->levelNumber = value.at("levelNumber").get<std::int32_t>();
    if (level->levelNumber != expectedNumber)
        throw std::invalid_argument("levelNumber " + std::to_string(level->levelNumber) +
                                    " where " + std::to_string(expectedNumber) + " belongs");
    const json& tasks = value.at("allTask");
    if (!tasks.is_array() || tasks.empty()) throw std::invalid_argument("allTask holds no tasks");
    for (const json& t : tasks) level->allTask.push_back(ReadTask(t));
    return level;
}

}  // namespace

LevelTable::Levels LevelTable::Parse(std::string_view text, std::string_view where,
                                     host::Log& log) {
    Levels levels;
    const json document = json::parse(text, nullptr, false);
    const auto list = document.is_object() ? document.find("levels") : document.end();
    if (document.is_discarded() || !document.is_object() || list == document.end() ||
        !list->is_array()) {
        log.Write(std::string(where) + ": not a level table (an object with a \"levels\" list)");
        return levels;
    }
    for (const json& entry : *list) {
        const int number = static_cast<int>(levels.size()) + 1;
        try {
            levels.push_back(ReadLevel(entry, number));
        } catch (const std::exception& e) {
            log.Write(std::string(where) + ": level entry " + std::to_string(number) + ": " +
                      e.what() + "; the table ends before it");
            break;
        }
    }
    return levels;
}

LevelTable::Levels LevelTable::Load(host::World& world) {
    const auto text = world.resources().LoadText(kPath);
    if (!text) return {};
    return Parse(*text, kPath, world.log());
}
