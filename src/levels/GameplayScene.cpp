/*
 * Picks the scene a task is played in. For looks the level number up in kRows and takes the entry
 * at the current task's type. When that entry is left at kDefault, or the level has no row, the
 * answer is the name of the listed type instead.
 */
#include "levels/GameplayScene.h"

#include <array>
#include <optional>

namespace {

struct Row {
    int level;
    // Special scene per task type (BeardCut, BeardWash, HairCut); empty = the default.
    std::array<const char*, 3> scene;
};

constexpr const char* kDefault = "";

// Rows need no order, because the search goes through them from the top and each level has one
// row. Level 20 sends column 0 to LongBeardcutWithRazor and column 2 to HairCutScissor, while
// column 1 takes the default.
constexpr Row kRows[] = {
    {2, {"LongBeardcutWithRazor", kDefault, kDefault}},
    {4, {"LongBeardcutWithRazor", kDefault, kDefault}},
    {16, {"LongBeardcutWithRazor", kDefault, kDefault}},
    {24, {"LongBeardcutWithRazor", kDefault, kDefault}},
    {25, {"LongBeardcutWithRazor", kDefault, kDefault}},
    {10, {"HairCutScissor", "HairCutScissor", "HairCutScissor"}},
    {12, {"LongBeardCutwithScissor", kDefault, kDefault}},
    {22, {"LongBeardCutwithScissor", kDefault, kDefault}},
    {20, {"LongBeardcutWithRazor", kDefault, "HairCutScissor"}},
    {26, {"UpdateBeardCut1", kDefault, kDefault}},
    {27, {"UpdateBeardCut1", kDefault, kDefault}},
    {28, {"UpdateBeardCut2", "UpdateBeardWash", kDefault}},
    {29, {"UpdateBeardCut2", "UpdateBeardWash1", kDefault}},
    {30, {kDefault, kDefault, "UpdateHairCut1"}},
    {31, {kDefault, kDefault, "UpdateHairCut2"}},
    {32, {kDefault, "UpdateBeardWash", "UpdateHairCut3"}},
    {33, {kDefault, kDefault, "UpdateHairCut3"}},
    {34, {"UpdateBeardCut2", kDefault, "UpdateHairCut4Scissor"}},
    {35, {kDefault, kDefault, "UpdateHairCut5Scissor"}},
    {36, {kDefault, "UpdateBeardWash1", "UpdateHairCut6Razor"}},
    {37, {"UpdateBeardCut1", "UpdateBeardWash", "UpdateHairCut3"}},
    {38, {"UpdateBeardCut2", "UpdateBeardWash1", "UpdateHairCut4Scissor"}},
    {39, {"UpdateBeardCut2", "UpdateBeardWash", "UpdateHairCut5Scissor"}},
    {40, {"UpdateBeardCut2", "UpdateBeardWash1", "UpdateHairCut6Razor"}},
};

}  // namespace

std::string GameplayScene::For(int levelNumber, TaskType currentType, TaskType listedType) {
    const auto type = static_cast<size_t>(currentType);
    for (const Row& row : kRows) {
        // The range test keeps a type beyond the three columns from reading past the array; such a
        // type ends at the default.
        if (row.level != levelNumber || type >= row.scene.size()) continue;
        if (row.scene[type][0] != '\0') return row.scene[type];
    }
    return TaskTypeName(listedType);
}
