/*
 * Registers the text table and then the menu scenes with the world, pairing each scene name with
 * the builder function that lays it out. Only function addresses are passed, so no scene is built
 * by these calls themselves.
 */
#include "content/scenes/MenuScenes.h"

#include "content/scenes/AnimationSceneBuilder.h"
#include "content/scenes/BootSceneBuilder.h"
#include "content/Content.h"
#include "content/scenes/LevelSelectionSceneBuilder.h"
#include "content/scenes/LevelTaskSceneBuilder.h"
#include "content/scenes/MainMenuSceneBuilder.h"
#include "content/scenes/ShopSceneBuilder.h"
#include "content/scenes/TaskCompleteSceneBuilder.h"
#include "content/scenes/WellDoneSceneBuilder.h"
#include "content/ui/TextTable.h"
#include "core/Utility.h"
#include "host/World.h"

namespace content {

void RegisterMenuScenes(host::World& world) {
    TextTable::Register(world);
    // The first scene goes through the plain registration, while the others are registered as
    // sliced, whose builders are coroutines that can pause between pieces. A builder's return type
    // must suit the call used: one returning host::SceneBuild belongs with RegisterSlicedScene.
    world.RegisterScene(kFirstScene, &BootSceneBuilder::Build);
    world.RegisterSlicedScene(Utility::MAIN_MENU, &MainMenuSceneBuilder::Build);
    world.RegisterSlicedScene(Utility::LEVEL_SELECTION, &LevelSelectionSceneBuilder::Build);
    world.RegisterSlicedScene(Utility::SHOP, &ShopSceneBuilder::Build);
    world.RegisterSlicedScene(Utility::LEVEL_TASK, &LevelTaskSceneBuilder::Build);
    world.RegisterSlicedScene(Utility::TASK_COMPLETE, &TaskCompleteSceneBuilder::Build);
    world.RegisterSlicedScene(Utility::ANIMATION, &AnimationSceneBuilder::Build);
    world.RegisterSlicedScene(Utility::WELLDONE_SCENE, &WellDoneSceneBuilder::Build);
}

}  // namespace content
