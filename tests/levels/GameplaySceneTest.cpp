/*
 * Checks which scene name is chosen from a level, the current task's type and the listed task's
 * type. The first test walks levels 1 to 41 with both types equal and compares against a
 * hand-written table. The second passes differing types to show which argument decides what.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "levels/GameplayScene.h"

namespace {

// The whole choice rule, written out per level: empty entries use the task type's own name.
const std::map<int, std::array<std::string, 3>> kSpecial = {
    {2, {"LongBeardcutWithRazor", "", ""}},   {4, {"LongBeardcutWithRazor", "", ""}},
    {16, {"LongBeardcutWithRazor", "", ""}},  {24, {"LongBeardcutWithRazor", "", ""}},
    {25, {"LongBeardcutWithRazor", "", ""}},  {10, {"HairCutScissor", "HairCutScissor", "HairCutScissor"}},
    {12, {"LongBeardCutwithScissor", "", ""}}, {22, {"LongBeardCutwithScissor", "", ""}},
    {20, {"LongBeardcutWithRazor", "", "HairCutScissor"}}, {26, {"UpdateBeardCut1", "", ""}},
    {27, {"UpdateBeardCut1", "", ""}},        {28, {"UpdateBeardCut2", "UpdateBeardWash", ""}},
    {29, {"UpdateBeardCut2", "UpdateBeardWash1", ""}}, {30, {"", "", "UpdateHairCut1"}},
    {31, {"", "", "UpdateHairCut2"}},         {32, {"", "UpdateBeardWash", "UpdateHairCut3"}},
    {33, {"", "", "UpdateHairCut3"}},         {34, {"UpdateBeardCut2", "", "UpdateHairCut4Scissor"}},
    {35, {"", "", "UpdateHairCut5Scissor"}},  {36, {"", "UpdateBeardWash1", "UpdateHairCut6Razor"}},
    {37, {"UpdateBeardCut1", "UpdateBeardWash", "UpdateHairCut3"}},
    {38, {"UpdateBeardCut2", "UpdateBeardWash1", "UpdateHairCut4Scissor"}},
    {39, {"UpdateBeardCut2", "UpdateBeardWash", "UpdateHairCut5Scissor"}},
    {40, {"UpdateBeardCut2", "UpdateBeardWash1", "UpdateHairCut6Razor"}},
};

// Indexed by the number of the TaskType, as are the three entries in each row above, so both must
// follow the order of the enumerators.
const char* kNames[] = {"BeardCut", "BeardWash", "HairCut"};

}  // namespace

TEST(GameplaySceneTest, EveryLevelAndTaskTypeGetsItsScene) {
    // Level 41 lies past the table's last row, 40, and so must fall back to the plain names.
    for (int level = 1; level <= 41; ++level) {
        for (int t = 0; t < 3; ++t) {
            SCOPED_TRACE(testing::Message() << "level " << level << " type " << kNames[t]);
            const auto type = static_cast<TaskType>(t);
            std::string expected = kNames[t];
            // A missing row and an empty entry both keep the plain name: level 2 gives
            // "LongBeardcutWithRazor" for type 0 but "BeardWash" for type 1.
            if (auto it = kSpecial.find(level); it != kSpecial.end() && !it->second[t].empty())
                expected = it->second[t];
            EXPECT_EQ(GameplayScene::For(level, type, type), expected);
        }
    }
}

TEST(GameplaySceneTest, SpecialCasesTestTheCurrentTaskAndTheDefaultNamesTheListedOne) {
    // Level 32's beard cut has no special scene: the listed task's own name.
    EXPECT_EQ(GameplayScene::For(32, TaskType::BeardCut, TaskType::BeardCut), "BeardCut");
    EXPECT_EQ(GameplayScene::For(32, TaskType::HairCut, TaskType::HairCut), "UpdateHairCut3");
    // The special case follows the current task, the fallback the task at the counter.
    EXPECT_EQ(GameplayScene::For(28, TaskType::BeardWash, TaskType::BeardCut), "UpdateBeardWash");
    // Level 30 has a special scene for hair cuts alone, so the current beard cut finds none and
    // the listed wash supplies the name.
    EXPECT_EQ(GameplayScene::For(30, TaskType::BeardCut, TaskType::BeardWash), "BeardWash");
}
