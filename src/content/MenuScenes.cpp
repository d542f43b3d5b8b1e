/*
 * Gives the world a build function for each scene that does not come from the gameplay table,
 * keyed by scene name. The names are shared constants, so code that loads one of these scenes must
 * use the same constant.
 */
#include "content/MenuScenes.h"

#include "content/AnimationSceneBuilder.h"
#include "content/BootSceneBuilder.h"
#include "content/Content.h"
#include "content/LevelSelectionSceneBuilder.h"
#include "content/LevelTaskSceneBuilder.h"
#include "content/MainMenuSceneBuilder.h"
#include "content/ShopSceneBuilder.h"
#include "content/TaskCompleteSceneBuilder.h"
#include "content/WellDoneSceneBuilder.h"
#include "core/Utility.h"
#include "host/World.h"

namespace content {

void RegisterMenuScenes(host::World& world) {
    // The boot scene's name comes from Content.h, not Utility, and is the one the game starts in.
    world.RegisterScene(kFirstScene, &BootSceneBuilder::Build);
    world.RegisterScene(Utility::MAIN_MENU, &MainMenuSceneBuilder::Build);
    world.RegisterScene(Utility::LEVEL_SELECTION, &LevelSelectionSceneBuilder::Build);
    world.RegisterScene(Utility::SHOP, &ShopSceneBuilder::Build);
    world.RegisterScene(Utility::LEVEL_TASK, &LevelTaskSceneBuilder::Build);
    world.RegisterScene(Utility::TASK_COMPLETE, &TaskCompleteSceneBuilder::Build);
    world.RegisterScene(Utility::ANIMATION, &AnimationSceneBuilder::Build);
    world.RegisterScene(Utility::WELLDONE_SCENE, &WellDoneSceneBuilder::Build);
}

}  // namespace content
