/*
 * Turns the JSON text of the level list into LevelObjective records. Load fetches the text and
 * hands it to Parse, which walks the entries in order and has ReadLevel build each one, with
 * ReadTask for the tasks inside it. These readers reject bad data by throwing, and Parse alone
 * catches. One bad field therefore drops its whole level and ends the table there, while the
 * levels already read are kept.
 */
#include "content/levels/LevelTable.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "host/Log.h"
#include "host/World.h"

namespace {

using nlohmann::json;

// A number under `key` within [low, high] (a whole one for an integer field); anything else,
// 1e20 for a 32-bit level number included, is refused with the field named.
template <class T>
T ReadNumber(const json& value, const char* key, double low, double high) {
    if (!value.is_number())
        throw std::invalid_argument(std::string(key) + " " + value.dump() + " is not a number");
    const double v = value.get<double>();
    // The test runs on the double, before the cast, because converting an out-of-range double to
    // an integer is undefined. For an integer field 2.0 passes as 2, while 1.5 fails since its
    // floor is 1.
    if (!(v >= low && v <= high) || (std::is_integral_v<T> && std::floor(v) != v)) {
        char range[64];
        std::snprintf(range, sizeof range, "%.10g to %.10g", low, high);
        throw std::invalid_argument(std::string(key) + " " + value.dump() + " is out of range (" +
                                    (std::is_integral_v<T> ? "a whole number " : "") + range + ")");
    }
    return static_cast<T>(v);
}

template <class T>
T ReadNumber(const json& object, const char* key) {
    // A double holds each 32-bit integer exactly, so these limits lose nothing. The at() below
    // throws when the key is missing, so optional fields are tested with contains before they come
    // here.
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    return ReadNumber<T>(object.at(key), key, kLowest, kHighest);
}

TaskType ReadTaskType(const json& value) {
    if (value.is_number())
        for (const TaskType t : {TaskType::BeardCut, TaskType::BeardWash, TaskType::HairCut})
            if (value.get<double>() == static_cast<double>(t)) return t;
    if (value.is_string())
        for (const TaskType t : {TaskType::BeardCut, TaskType::BeardWash, TaskType::HairCut})
            if (value.get<std::string>() == TaskTypeName(t)) return t;
    throw std::invalid_argument("unknown taskType " + value.dump());
}

// Absent optional fields keep the record's defaults; present ones must have the right type.
void ReadOptional(const json& object, const char* key, std::string& out) {
    // A null counts as present: get throws on it, as it does on a number, and the level entry is
    // refused.
    if (auto it = object.find(key); it != object.end()) out = it->get<std::string>();
}

std::shared_ptr<Task> ReadTask(const json& value) {
    auto task = std::make_shared<Task>();
    // The type and the total time are required, since at() throws without them; the fields after
    // them may be left out.
    task->taskType = ReadTaskType(value.at("taskType"));
    // Up to a day: the payout divides by it, and the clock shows it.
    task->totalTime = ReadNumber<float>(value.at("totalTime"), "totalTime",
                                        -std::numeric_limits<float>::max(), 86400.0);
    // Zero and negative times pass the range above and are refused here. Testing the float also
    // catches a tiny value such as 1e-60, which is positive as a double but becomes 0 once stored.
    if (!(task->totalTime > 0.0f)) throw std::invalid_argument("totalTime must be positive");
    ReadOptional(value, "taskSpriteName", task->taskSpriteName);
    ReadOptional(value, "taskTextAssetName", task->taskTextAssetName);
    if (value.contains("coinEarnedAmount"))
        task->coinEarnedAmount = ReadNumber<std::int32_t>(value, "coinEarnedAmount");
    ReadOptional(value, "status", task->status);
    if (value.contains("percentageDone"))
        task->percentageDone =
            ReadNumber<float>(value.at("percentageDone"), "percentageDone", 0.0, 1.0);
    if (value.contains("timeTaken"))
        task->timeTaken = ReadNumber<float>(value.at("timeTaken"), "timeTaken", 0.0, 86400.0);
    if (value.contains("washtool")) {
        const json& list = value.at("washtool");
        if (!list.is_array()) throw std::invalid_argument("washtool is not a list");
        // Each position is checked by itself, so one negative or fractional entry refuses the
        // whole level. An empty list is accepted.
        for (const json& position : list)
            task->washtool.push_back(ReadNumber<std::int32_t>(
                position, "washtool", 0.0, std::numeric_limits<std::int32_t>::max()));
    }
    return task;
}

std::shared_ptr<LevelObjective> ReadLevel(const json& value, int expectedNumber) {
    auto level = std::make_shared<LevelObjective>();
    level->levelNumber = ReadNumber<std::int32_t>(value, "levelNumber");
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
    // With exceptions turned off, malformed text yields a discarded value, which the test below
    // reports together with a wrong top-level type.
    const json document = json::parse(text, nullptr, false);
    const auto list = document.is_object() ? document.find("levels") : document.end();
    if (document.is_discarded() || !document.is_object() || list == document.end() ||
        !list->is_array()) {
        log.Write(std::string(where) + ": not a level table (an object with a \"levels\" list)");
        return levels;
    }
    for (const json& entry : *list) {
        // Each success adds one level and the first failure ends the loop, so the size plus one is
        // this entry's place counted from 1. With entries numbered 1, 2, 4, the third is expected
        // to be 3, ReadLevel throws, and two levels are returned.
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
