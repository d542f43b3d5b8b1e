// The device's back key played through the screens: the screen's back button where there is
// one, the quit confirmation on the main menu, the pause panel during a task.
#include <vector>

#include "ScriptedPlay.h"
#include "core/Utility.h"

namespace {

using BackKeyPlaythrough = ScriptedPlay;

TEST_F(BackKeyPlaythrough, LeavesEachScreenAsItsBackButtonDoesAndPausesATask) {
    store().SetInt(Utility::LEVEL_NUMBER + "2", 1);
    ASSERT_EQ(Play("back-key-on-every-screen"), 0) << Output();
    const auto scenes = With("scene");
    ASSERT_EQ(scenes.size(), 4u) << Output();
    EXPECT_EQ(scenes[0]["scene"], Utility::MAIN_MENU) << "from level selection";
    EXPECT_EQ(scenes[1]["scene"], Utility::MAIN_MENU) << "from the shop";
    EXPECT_EQ(scenes[2]["scene"], Utility::LEVEL_SELECTION) << "from the task list";
    EXPECT_EQ(scenes[3]["scene"], "LongBeardcutWithRazor") << "the task goes on";
    EXPECT_EQ(Shown("QuitCanvas"), std::vector<bool>{true});
    EXPECT_EQ(Shown("PausePanel"), (std::vector<bool>{false, true, false}));
    const auto clocks = Texts("TimerText");
    ASSERT_EQ(clocks.size(), 3u) << Output();
    EXPECT_EQ(clocks[1], clocks[0]) << "the paused clock stands still";
    EXPECT_NE(clocks[2], clocks[1]) << "and runs again once resumed";
}

}  // namespace
