/*
 * The button handlers write the restart flag and ask the scene manager for the next scene. Submit
 * and menu clear the flag and zero the task counter, while restart sets the flag and leaves the
 * counter alone.
 */
#include "presentation/FreeBarberModeController.h"

#include "core/Utility.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "menus/SceneManagement.h"

namespace {

// Without a scene manager the request is dropped, though the callers still write their settings.
void Load(const std::string& scene) {
    if (SceneManagement* scenes = SceneManagement::instance.get()) scenes->LoadScene(scene);
}

void ResetTaskCounter() {
    if (LevelController* levels = LevelController::instance.get()) levels->taskCounter = 0;
}

}  // namespace

void FreeBarberModeController::OnEnable() {
    instance = this;
}

void FreeBarberModeController::SubmitFreeMode() {
    ResetTaskCounter();
    Load(Utility::WELLDONE_SCENE);
    world().settings().SetInt(Utility::IsRestartFreeMode, 0);
}

void FreeBarberModeController::RestartFreeMode() {
    world().settings().SetInt(Utility::FREEMODE_RANDOMNUMBER, randomSelectonOfTypeTask);
    world().settings().SetInt(Utility::IsRestartFreeMode, 1);
    // The level controller keeps its level copy and task; its free-mode flag stays clear, so
    // the restarted game runs with the task timer.
    Load(Utility::FREE_MODE);
}

void FreeBarberModeController::MenuFreeMode() {
    ResetTaskCounter();
    world().settings().SetInt(Utility::IsRestartFreeMode, 0);
    Load(Utility::MAIN_MENU);
}

void FreeBarberModeController::ActiveUiButtons(int i) {
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    // Indexes out of range are ignored.
    if (i < 0 || static_cast<size_t>(i) >= alluiButtons.size()) return;
    if (host::SceneObject* button = alluiButtons[static_cast<size_t>(i)].get())
        button->SetActive(true);
}
