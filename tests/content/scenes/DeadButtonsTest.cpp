// Every button the player can see does something when pressed.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/MenuScreens.h"
#include "content/scenes/GameplaySceneTable.h"
#include "content/levels/LevelTable.h"
#include "host/Button.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/GameplayScene.h"
#include "levels/LevelController.h"
#include "platform/headless/HeadlessDriver.h"

// Visits the menu screens and then each gameplay scene of the table in one world, collecting the
// names of buttons whose onClick has no handler.
TEST(Buttons, EveryButtonOfEverySceneHasSomethingToDo) {
    host::World world;
    headless::HeadlessDriver driver(world);
    content::Install(world);
    world.LoadSceneNow(content::kFirstScene);
    driver.Step(5);
    LevelController* levels = LevelController::instance.get();
    ASSERT_NE(levels, nullptr);
    std::vector<std::string> scenes = kMenuScreens;
    for (const GameplaySceneRow& row : GameplaySceneTable::All()) scenes.push_back(row.name);
    // Done once before the loop, so that the scenes below open after a level has been picked.
    levels->LevelButtonClicked(3);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        world.LoadSceneNow(scene);
        driver.Step(2);
        std::vector<std::string> dead;
        // The walk includes inactive objects, so buttons on panels that are still closed count
        // too.
        world.ForEachObject([&](host::SceneObject& o) {
            for (auto* b : o.GetComponents<host::Button>())
                if (!b->onClick.HasHandlers()) dead.push_back(o.name());
        });
        // Comparing with an empty list, rather than testing empty(), prints the names of the dead
        // buttons on failure.
        EXPECT_EQ(dead, std::vector<std::string>{});
    }
}
