/*
 * Pins the constants that Utility, Tags and the enums expose: key and scene texts, tool numbers
 * and names, the default tool list, and the task, beard and colour values. Most tests walk a table
 * of expected pairs, so a changed text or a renumbered enum fails here. Utility::GAME_PLAY is the
 * one value a test changes, and that test puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/BeardColor.h"
#include "core/BeardType.h"
#include "core/Tags.h"
#include "core/TaskType.h"
#include "core/Utility.h"

namespace {

using Tool = Utility::Tool;

// The texts can't be derived from the constant names: FREE_MODE is "UpdateFreeMode" while
// FREEMODE_RANDOMNUMBER is "FreeMode", and only some carry the common prefix. Spellings such as
// "WelDoneScene" are part of the expected value, so correcting one here means changing the
// constant too.
TEST(UtilityTest, KeysStatusValuesAndSceneNamesHaveTheirTexts) {
    // The first half of each pair is a reference and the second an own string, so the loop
    // compares the constant with a separately written text.
    const std::vector<std::pair<const std::string&, std::string>> fields = {
        {Utility::GAME_NAME, "Quenvale3D_"},
        {Utility::COIN, "Quenvale3D_coin"},
        {Utility::LEVEL_NUMBER, "Quenvale3D_Level_Number_"},
        {Utility::LAST_STATE, "Quenvale3D_Last_State"},
        {Utility::COMPLETE, "Quenvale3D_Complete"},
        {Utility::FAILED, "Quenvale3D_Failed"},
        {Utility::Sound, "Quenvale3D_Sound"},
        {Utility::Music, "Quenvale3D_Music"},
        {Utility::MAIN_MENU, "MainMenu"},
        {Utility::LEVEL_SELECTION, "LevelSelection"},
        {Utility::SHOP, "Shop"},
        {Utility::LEVEL_TASK, "LevelTask"},
        {Utility::TASK_COMPLETE, "Task Complete"},
        {Utility::ANIMATION, "Animation"},
        {Utility::Firsttime, "Firsttime"},
        {Utility::FirsttimeDate, "FirsttimeDate"},
        {Utility::FirsttimeHour, "FirsttimeHour"},
        {Utility::DAYOF_YEAR, "Day_Of_Year"},
        {Utility::FREE_MODE, "UpdateFreeMode"},
        {Utility::WELLDONE_SCENE, "WelDoneScene"},
        {Utility::FreeMode1stTime, "FreeMode1stTime"},
        {Utility::LAST_UNLOCKED_LEVEL, "Quenvale3D_LastUnlockedLevel"},
        {Utility::NEXT_FACE, "Quenvale3D_NextFace"},
        {Utility::LAST_BEARD_STYLE, "Quenvale3D_LastBeardStyle"},
        {Utility::GAMECOMPLETE, "Quenvale3D_GameComplete"},
        {Utility::FREEMODE_RANDOMNUMBER, "FreeMode"},
        {Utility::IsRestartFreeMode, "IsRestartFreeMode"},
    };
    for (const auto& [field, text] : fields) EXPECT_EQ(field, text);
}

TEST(UtilityTest, GamePlayStartsAsGamePlayAndCanBeReassigned) {
    EXPECT_EQ(Utility::GAME_PLAY, "GamePlay");
    // GAME_PLAY is shared by the whole test process. Without the restore at the end, a repeated
    // run in the same process would fail on the first expectation. The checks in between are
    // non-fatal, so the restore is reached even when one of them fails.
    const std::string saved = Utility::GAME_PLAY;
    Utility::GAME_PLAY = "UpdateBeardCut1";
    EXPECT_EQ(Utility::GAME_PLAY, "UpdateBeardCut1");
    Utility::GAME_PLAY = saved;
}

// Tag texts start with a capital even where the constant doesn't, as with player and "Player".
// "Devider" is the exact text expected.
TEST(UtilityTest, TagsHaveTheirTexts) {
    const std::vector<std::pair<const std::string&, std::string>> tags = {
        {Tags::player, "Player"}, {Tags::devider, "Devider"}, {Tags::tools, "Tools"},
        {Tags::Hair, "Hair"},     {Tags::Beard, "Beard"},     {Tags::Scratch, "Scratch"},
        {Tags::Foam, "Foam"},
    };
    for (const auto& [tag, text] : tags) EXPECT_EQ(tag, text);
}

// One row per tool: the enumerator, its number and the exact text that stands for it in both
// directions.
struct ToolCase {
    Tool tool;
    int value;
    const char* name;
};

// The rows run from 0 to 17 without a gap. NONE is 13, in the middle of the range, so it can't
// serve as an end marker or as the count: four tools follow it.
const ToolCase kTools[] = {
    {Tool::RAZOR_1, 0, "RAZOR_1"},
    {Tool::RAZOR_2, 1, "RAZOR_2"},
    {Tool::RAZOR_3, 2, "RAZOR_3"},
    {Tool::TRIMMER_1, 3, "TRIMMER_1"},
    {Tool::TRIMMER_2, 4, "TRIMMER_2"},
    {Tool::TRIMMER_3, 5, "TRIMMER_3"},
    {Tool::SCISSOR, 6, "SCISSOR"},
    {Tool::COMB_1, 7, "COMB_1"},
    {Tool::COMB_2, 8, "COMB_2"},
    {Tool::SHAVING_LOTION, 9, "SHAVING_LOTION"},
    {Tool::SHOWER, 10, "SHOWER"},
    {Tool::TOWEL, 11, "TOWEL"},
    {Tool::PERFUME, 12, "PERFUME"},
    {Tool::NONE, 13, "NONE"},
    {Tool::SCISSORFORBEARD, 14, "SCISSORFORBEARD"},
    {Tool::COLORTOOL, 15, "COLORTOOL"},
    {Tool::HEMOSTATIC_PENCIL, 16, "HEMOSTATIC_PENCIL"},
    {Tool::FOAM_BRUSH, 17, "FOAM_BRUSH"},
};

TEST(UtilityTest, ToolValuesAndNamesRoundTrip) {
    // The slot lists are sized by the count: it must cover every value.
    EXPECT_EQ(Utility::TOOL_COUNT, std::size(kTools));
    for (const auto& c : kTools) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.tool), c.value);
        EXPECT_EQ(Utility::ToolName(c.tool), c.name);
        EXPECT_EQ(Utility::ToolFromName(c.name), c.tool);
    }
}

TEST(UtilityTest, UnknownToolsHaveNoNameAndNoValue) {
    // 18 is the first number past the table and -1 lies below it. Both come back as decimal text
    // instead of a name.
    EXPECT_EQ(Utility::ToolName(static_cast<Tool>(18)), "18");
    EXPECT_EQ(Utility::ToolName(static_cast<Tool>(-1)), "-1");
    // Ownership keys are exact: another case or a stray space is another key.
    for (const char* name : {"razor_1", "RAZOR_1 ", "", "RAZOR", "13"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Utility::ToolFromName(name).has_value());
    }
}

// The order counts as well as the content. Ten of the 18 values are listed. The second and third
// razors and trimmers, SCISSOR, TOWEL, PERFUME and NONE are absent, so SCISSORFORBEARD is owned
// from the start while SCISSOR is not.
TEST(UtilityTest, DefaultOwnedToolsInTheirOrder) {
    const std::vector<Tool> expected = {
        Tool::RAZOR_1,         Tool::TRIMMER_1, Tool::SHAVING_LOTION,
        Tool::SHOWER,          Tool::COMB_1,    Tool::COMB_2,
        Tool::SCISSORFORBEARD, Tool::COLORTOOL, Tool::HEMOSTATIC_PENCIL,
        Tool::FOAM_BRUSH,
    };
    // Copying through begin and end gives both sides the same type, whatever container holds the
    // defaults.
    EXPECT_EQ(
        std::vector<Tool>(Utility::DEFAULT_OWNED_TOOLS.begin(), Utility::DEFAULT_OWNED_TOOLS.end()),
        expected);
}

TEST(UtilityTest, TaskTypeValuesAndSceneNames) {
    const std::vector<std::tuple<TaskType, int, std::string>> types = {
        {TaskType::BeardCut, 0, "BeardCut"},
        {TaskType::BeardWash, 1, "BeardWash"},
        {TaskType::HairCut, 2, "HairCut"},
    };
    for (const auto& [type, value, name] : types) {
        EXPECT_EQ(static_cast<int>(type), value);
        EXPECT_EQ(TaskTypeName(type), name);
    }
    // 3 is the first value after HairCut and falls back to its decimal text, as an unknown tool
    // does in ToolName.
    EXPECT_EQ(TaskTypeName(static_cast<TaskType>(3)), "3");
}

TEST(UtilityTest, BeardTypeAndColourValues) {
    EXPECT_EQ(static_cast<int>(BeardType::Small), 0);
    EXPECT_EQ(static_cast<int>(BeardType::Large), 1);
    // The colour names count from 1 but the values from 0, so color1 is 0 and color5 is 4. Code
    // that turns a name's digit into a value has to subtract one.
    const std::vector<std::pair<BeardColor, int>> colours = {
        {BeardColor::color1, 0}, {BeardColor::color2, 1}, {BeardColor::color3, 2},
        {BeardColor::color4, 3}, {BeardColor::color5, 4},
    };
    for (const auto& [colour, value] : colours) EXPECT_EQ(static_cast<int>(colour), value);
}

}  // namespace
