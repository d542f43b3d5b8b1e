/*
 * Shows a level button as locked or open and starts its level on a click. The object's name links
 * it to the settings key and the controller, so renaming the object changes both.
 */
#include "menus/Level.h"

#include <charconv>

#include "core/Utility.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "menus/MenuActions.h"

void Level::OnFirstFrame() {
    isUnlocked = world().settings().GetInt(Utility::LEVEL_NUMBER + object().name(), 0) != 0;
    MenuActions::SetActive(lockObj, !isUnlocked);
    MenuActions::SetActive(unlockObj, isUnlocked);
}

void Level::OnClick() {
    MenuActions::ButtonClick();
    const std::string& name = object().name();
    int number = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be a number: "12" is accepted, but "12a" parses as 12 with text left
    // over and is refused.
    if (ec != std::errc() || end != name.data() + name.size()) {
        world().log().Write("Level button \"" + name + "\" is not named with a level number");
        return;
    }
    if (LevelController* levels = LevelController::instance.get())
        levels->LevelButtonClicked(number);
    MenuActions::ShowInterstitial(world());
}
