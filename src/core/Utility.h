#pragma once
// Settings keys, status values and scene names everyone shares, the tool enumeration, and
// the two list comparisons behind scoring.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/BeardList.h"

class Utility {
public:
    Utility() = delete;

    // The value is also the index into the game manager's tool and pop-up lists, and the
    // enumerator name is the tool's ownership key. NONE sits between the tools on purpose.
    enum class Tool : std::int32_t {
        RAZOR_1 = 0,
        RAZOR_2 = 1,
        RAZOR_3 = 2,
        TRIMMER_1 = 3,
        TRIMMER_2 = 4,
        TRIMMER_3 = 5,
        SCISSOR = 6,
        COMB_1 = 7,
        COMB_2 = 8,
        SHAVING_LOTION = 9,
        SHOWER = 10,
        TOWEL = 11,
        PERFUME = 12,
        NONE = 13,
        SCISSORFORBEARD = 14,
        COLORTOOL = 15,
        HEMOSTATIC_PENCIL = 16,
        FOAM_BRUSH = 17,
    };
    // One slot per value in the manager's tool and pop-up lists. FOAM_BRUSH is the last
    // value: a tool added after it moves this count with it.
    static constexpr std::size_t TOOL_COUNT = static_cast<std::size_t>(Tool::FOAM_BRUSH) + 1;

    // Members initialise in declaration order, so the composed keys can use GAME_NAME.
    static inline const std::string GAME_NAME = "Quenvale3D_";
    static inline const std::string COIN = GAME_NAME + "coin";
    static inline const std::string LEVEL_NUMBER = GAME_NAME + "Level_Number_";
    static inline const std::string LAST_STATE = GAME_NAME + "Last_State";
    static inline const std::string COMPLETE = GAME_NAME + "Complete";
    static inline const std::string FAILED = GAME_NAME + "Failed";
    static inline const std::string Sound = GAME_NAME + "Sound";
    static inline const std::string Music = GAME_NAME + "Music";
    static inline const std::string MAIN_MENU = "MainMenu";
    static inline const std::string LEVEL_SELECTION = "LevelSelection";
    static inline const std::string SHOP = "Shop";
    // The current task's gameplay scene; the task list and free mode overwrite it.
    static inline std::string GAME_PLAY = "GamePlay";
    static inline const std::string LEVEL_TASK = "LevelTask";
    static inline const std::string TASK_COMPLETE = "Task Complete";
    static inline const std::string ANIMATION = "Animation";
    static inline const std::string Firsttime = "Firsttime";
    static inline const std::string FirsttimeDate = "FirsttimeDate";
    static inline const std::string FirsttimeHour = "FirsttimeHour";
    static inline const std::string DAYOF_YEAR = "Day_Of_Year";
    // Both the key of the free-mode purchase and the free-mode scene name.
    static inline const std::string FREE_MODE = "UpdateFreeMode";
    static inline const std::string WELLDONE_SCENE = "WelDoneScene";
    static inline const std::string FreeMode1stTime = "FreeMode1stTime";
    static inline const std::string LAST_UNLOCKED_LEVEL = "Quenvale3D_LastUnlockedLevel";
    static inline const std::string NEXT_FACE = "Quenvale3D_NextFace";
    static inline const std::string LAST_BEARD_STYLE = "Quenvale3D_LastBeardStyle";
    static inline const std::string GAMECOMPLETE = "Quenvale3D_GameComplete";
    static inline const std::string FREEMODE_RANDOMNUMBER = "FreeMode";
    static inline const std::string IsRestartFreeMode = "IsRestartFreeMode";

    // Marked as owned every time a gameplay scene starts, in this order.
    static constexpr std::array<Tool, 10> DEFAULT_OWNED_TOOLS = {
        Tool::RAZOR_1,         Tool::TRIMMER_1, Tool::SHAVING_LOTION,
        Tool::SHOWER,          Tool::COMB_1,    Tool::COMB_2,
        Tool::SCISSORFORBEARD, Tool::COLORTOOL, Tool::HEMOSTATIC_PENCIL,
        Tool::FOAM_BRUSH,
    };

    // The enumerator name, e.g. "RAZOR_1"; a value outside the enumeration gives its number.
    static std::string ToolName(Tool tool);
    // The tool whose enumerator name is exactly name (names are keys, so case counts).
    static std::optional<Tool> ToolFromName(std::string_view name);

    // Each record of list1, in order, once for every record of list2 with the same name and
    // type. The result holds list1's own records.
    static BeardList FindCommon(const BeardList& list1, const BeardList& list2);
    // The records of list1 that have no name-and-type match in list2, in list1's order.
    static BeardList Difference(const BeardList& list1, const BeardList& list2);
};
