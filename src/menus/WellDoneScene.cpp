/*
 * Waits, then loads level selection if a SceneManagement instance exists by then.
 */
#include "menus/WellDoneScene.h"

#include "core/Utility.h"
#include "menus/SceneManagement.h"

host::Routine WellDoneScene::ChangeScene() {
    co_await host::WaitSeconds{5.0f};
    if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::LEVEL_SELECTION);
}
