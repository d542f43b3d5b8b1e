/*
 * Tests LevelTable from two sides: Load reads the committed file through a world, and Parse takes
 * small JSON strings with a source name and a log. Well-formed input is checked field by field.
 * Broken input runs through one parameterized test, one table at a time, which compares the levels
 * kept and the line logged. Parse hands back whatever levels it accepted, so a short list and a
 * log line are the signs of an error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "content/levels/LevelTable.h"
#include "host/Log.h"
#include "host/Resources.h"
#include "host/World.h"

namespace {

// The table is the one place that says how many levels there are: every entry of the file is
// read, numbered in order.
TEST(LevelTable, CommittedTableReadsEveryEntryAsAWellFormedLevel) {
    host::World world;
    // Has to exist before Load runs, or the lines Load logs would be missed and the empty-log
    // check at the end would prove nothing.
    host::LogCapture log(world.log());
    const LevelTable::Levels levels = LevelTable::Load(world);
    // The same file is read again as plain text and counted with the JSON parser alone, so the
    // expected count does not depend on the code being tested.
    const std::optional<std::string> text = world.resources().LoadText(LevelTable::kPath);
    ASSERT_TRUE(text);
    const size_t entries = nlohmann::json::parse(*text).at("levels").size();
    ASSERT_GT(entries, 0u);
    // Reading stops at the first bad entry, so a smaller count means an error, and the first
    // captured line tells which. The empty() test guards front() when nothing was logged.
    ASSERT_EQ(levels.size(), entries) << (log.lines().empty() ? "" : log.lines().front());
    for (size_t n = 0; n < levels.size(); ++n) {
        const auto& level = levels[n];
        EXPECT_EQ(level->levelNumber, static_cast<int>(n) + 1);
        // A new set for each level: a type may return in another level but not in the same one.
        // insert().second is false for a repeat.
        std::set<TaskType> types;
        for (const auto& task : level->allTask) {
            // The task list shows one panel per type, so a type may appear once per level.
            EXPECT_TRUE(types.insert(task->taskType).second) << "level " << level->levelNumber;
            // Stricter than the parser, which asks only for a positive time: an entry with
            // totalTime 30 would load but fail here.
            EXPECT_GE(task->totalTime, 60.0f);
            EXPECT_FALSE(task->taskSpriteName.empty());
            // The committed table must describe tasks that have not been played, so none may carry
            // a status.
            EXPECT_TRUE(task->status.empty());
        }
    }
    EXPECT_TRUE(log.lines().empty());
}

// The first task spells out its fields and gives its type by name. The second has only a type, as
// a number, and a time, which shows that the other fields may be left out.
TEST(LevelTable, ReadsEveryField) {
    host::Log sink;
    const auto levels = LevelTable::Parse(R"({"levels": [{"levelNumber": 1, "allTask": [
        {"taskType": "BeardWash", "totalTime": 95.5, "taskSpriteName": "GoalPictures/a",
         "taskTextAssetName": "Targets/a", "coinEarnedAmount": 40, "status": "",
         "percentageDone": 0, "timeTaken": 0, "washtool": [2, 3]},
        {"taskType": 2, "totalTime": 120}]}]})",
                                          "test", sink);
    ASSERT_EQ(levels.size(), 1u);
    ASSERT_EQ(levels[0]->allTask.size(), 2u);
    const Task& wash = *levels[0]->allTask[0];
    EXPECT_EQ(wash.taskType, TaskType::BeardWash);
    EXPECT_FLOAT_EQ(wash.totalTime, 95.5f);
    EXPECT_EQ(wash.taskSpriteName, "GoalPictures/a");
    EXPECT_EQ(wash.taskTextAssetName, "Targets/a");
    EXPECT_EQ(wash.coinEarnedAmount, 40);
    EXPECT_EQ(wash.washtool, (std::vector<std::int32_t>{2, 3}));
    // The number 2 stands for HairCut, and it is the highest accepted: the error cases below
    // refuse 3.
    EXPECT_EQ(levels[0]->allTask[1]->taskType, TaskType::HairCut);
    EXPECT_TRUE(levels[0]->allTask[1]->washtool.empty());
}

// One broken table with the outcome expected from it.
struct BadTable {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* json;
    // Counts the good levels before the bad entry: 0 when the first entry is bad or the list
    // cannot be read at all.
    size_t levelsKept;
    // A fragment looked for anywhere in the logged line, so a case pins only the words that matter
    // to it.
    const char* logged;
};

// Adds nothing to the base class; it gives TEST_P a name to which the cases below are bound.
class LevelTableErrors : public ::testing::TestWithParam<BadTable> {};

// The controller finds level n at entry n - 1, so reading stops at the first bad entry and
// keeps only the levels before it.
TEST_P(LevelTableErrors, LogsWhereAndKeepsTheLevelsBefore) {
    // Declared before the capture so that it is destroyed after it.
    host::Log log;
    host::LogCapture capture(log);
    const auto levels = LevelTable::Parse(GetParam().json, "levels.json", log);
    EXPECT_EQ(levels.size(), GetParam().levelsKept);
    // One bad table gives exactly one line. The check is fatal because the lines after it index
    // entry 0.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find(GetParam().logged), std::string::npos) << capture.lines()[0];
    // rfind with position 0 can match only at the very start, so this tests a prefix: the source
    // name passed to Parse must open the line.
    EXPECT_EQ(capture.lines()[0].rfind("levels.json: ", 0), 0u);
}

// The cases go from text that is no table, through wrong fields, to numbers that do not fit.
// 2147483648 is one more than a signed 32-bit integer holds. 4294967296 is 2^32, which cut to 32
// bits would become 0 and pass for a real type. 1.5 would truncate to 1, the very number expected
// there, and 1e300 is beyond the largest float. The lambda at the end names each test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelTableErrors,
    ::testing::Values(
        BadTable{"NotJson", "{levels: [", 0, "not a level table"},
        BadTable{"NoLevelList", R"({"level": []})", 0, "not a level table"},
        BadTable{"ListAtTop", R"([1, 2])", 0, "not a level table"},
        BadTable{
            "UnknownTaskType",
            R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": "Shave", "totalTime": 90}]}]})",
            0, "unknown taskType"},
        BadTable{
            "TaskTypeOutOfRange",
            R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": 3, "totalTime": 90}]}]})", 0,
            "unknown taskType"},
        BadTable{"LevelOutOfOrder",
                 R"({"levels": [
                {"levelNumber": 1, "allTask": [{"taskType": "BeardCut", "totalTime": 90}]},
                {"levelNumber": 3, "allTask": [{"taskType": "BeardCut", "totalTime": 90}]}]})",
                 1, "level entry 2: levelNumber 3 where 2 belongs"},
        BadTable{"NoTasks", R"({"levels": [{"levelNumber": 1, "allTask": []}]})", 0, "no tasks"},
        BadTable{"NoTime",
                 R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": "BeardCut"}]}]})", 0,
                 "totalTime"},
        BadTable{
            "NegativeTime",
            R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": "BeardCut", "totalTime": -5}]}]})",
            0, "totalTime must be positive"},
        BadTable{
            "WashToolsNotNumbers",
            R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": "BeardWash", "totalTime": 90, "washtool": ["a"]}]}]})",
            0, "level entry 1"},
        // Numbers past their field's range are refused, not converted (1e20 in 32 bits).
        BadTable{
            "LevelNumberPastTheRange",
            R"({"levels": [{"levelNumber": 1e20, "allTask": [{"taskType": "BeardCut", "totalTime": 90}]}]})",
            0, "levelNumber 1e+20 is out of range"},
        BadTable{
            "CoinsPastTheRange",
            R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": "BeardCut", "totalTime": 90, "coinEarnedAmount": 1e30}]}]})",
            0, "coinEarnedAmount 1e+30 is out of range"},
        BadTable{
            "CoinsOneTooMany",
            R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": "BeardCut", "totalTime": 90, "coinEarnedAmount": 2147483648}]}]})",
            0, "coinEarnedAmount 2147483648 is out of range"},
        BadTable{
            "LevelNumberNotWhole",
            R"({"levels": [{"levelNumber": 1.5, "allTask": [{"taskType": "BeardCut", "totalTime": 90}]}]})",
            0, "levelNumber 1.5 is out of range"},
        BadTable{
            "TaskTypeWrappingToACut",
            R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": 4294967296, "totalTime": 90}]}]})",
            0, "unknown taskType"},
        BadTable{
            "TimePastFloat",
            R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": "BeardCut", "totalTime": 1e300}]}]})",
            0, "totalTime 1e+300 is out of range"},
        BadTable{
            "AccuracyAboveOne",
            R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": "BeardCut", "totalTime": 90, "percentageDone": 2}]}]})",
            0, "percentageDone 2 is out of range"},
        BadTable{
            "WashStepPastTheRange",
            R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": "BeardWash", "totalTime": 90, "washtool": [1e12]}]}]})",
            0, "washtool 1000000000000.0 is out of range"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
