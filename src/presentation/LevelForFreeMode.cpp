/*
 * The first frame works out whether the mode is unlocked, and a click then either opens the
 * purchase offer or picks a random level. Starting a level hands the shared level controller a
 * private copy of it and its first task before the scene is loaded. Buying the mode takes coins
 * from the level-selection screen and stores the unlock, so later visits find it.
 */
#include "presentation/LevelForFreeMode.h"

#include <memory>
#include <string>

#include "core/Utility.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "levels/LevelObjective.h"
#include "menus/LevelSelection.h"
#include "menus/SceneManagement.h"
#include "menus/SoundController.h"

namespace {
// Free mode draws from these levels, the last one included.
constexpr int kFirstLevel = 6;
constexpr int kLastLevel = 19;
}  // namespace

void LevelForFreeMode::OnFirstFrame() {
    // Utility::FREE_MODE is both this settings key and the name of the scene loaded below, so
    // changing its text would also lose stored purchases.
    const host::SettingsStore& store = world().settings();
    isUnlocked = store.GetInt(Utility::FREE_MODE, 0) != 0 ||
                 store.GetInt(Utility::LEVEL_NUMBER + "20", 0) != 0;
    if (host::SceneObject* lock = lockObj.get()) lock->SetActive(!isUnlocked);
}

void LevelForFreeMode::OnClick() {
    if (SoundController* sound = SoundController::instance.get()) sound->ButtonClickAudio();
    if (!isUnlocked) {
        if (host::SceneObject* offer = freeModeCanvas.get()) offer->SetActive(true);
        return;
    }
    // The upper bound of Range is exclusive, hence the + 1 that lets level 19 be drawn.
    randomLevel = world().random().Range(kFirstLevel, kLastLevel + 1);
    LevelButtonClicked(randomLevel);
}

void LevelForFreeMode::LevelButtonClicked(int index) {
    if (SoundController* sound = SoundController::instance.get()) sound->BackgroundMusicPlay();
    LevelController* levels = LevelController::instance.get();
    if (!levels) return;
    const auto& all = levels->allLevelObjective;
    // Level 6 sits in slot 5. An index below 1 maps to the list's size, so the range check below
    // rejects it along with indexes that are too high.
    const size_t at = index >= 1 ? static_cast<size_t>(index - 1) : all.size();
    // A level the data does not hold, or one without tasks, has nothing to play.
    if (at >= all.size() || !all[at] || all[at]->allTask.empty()) {
        world().log().Write("Level " + std::to_string(index) + " has no authored tasks");
        return;
    }
    levels->currentLevelObjective = std::make_shared<LevelObjective>(DeepCopy(*all[at]));
    // The task is taken from the copy, not from the list, so both pointers refer to the same
    // private level.
    levels->currentTask = levels->currentLevelObjective->allTask.front();
    if (SceneManagement* scenes = SceneManagement::instance.get())
        scenes->LoadScene(Utility::FREE_MODE);
    levels->freemode = true;
    // Restart and replay reload the free-mode scene until a level's task list names another.
    Utility::GAME_PLAY = Utility::FREE_MODE;
}

void LevelForFreeMode::UnlockNow() {
    host::SceneObject* canvas = LevelSelectionCanvas.get();
    LevelSelection* screen = canvas ? canvas->GetComponent<LevelSelection>() : nullptr;
    // A balance of exactly 1000 is enough and leaves 0. A missing screen is treated like too few
    // coins.
    if (!screen || screen->totalCoin < kPrice) {
        if (host::SceneObject* panel = notEnoughCoinPanel.get()) panel->SetActive(true);
        return;
    }
    isUnlocked = true;
    if (host::SceneObject* lock = lockObj.get()) lock->SetActive(false);
    screen->TotalCoin(screen->totalCoin - kPrice);
    world().settings().SetInt(Utility::FREE_MODE, 1);
    if (host::SceneObject* offer = freeModeCanvas.get()) offer->SetActive(false);
}

void LevelForFreeMode::KeepPlaying() {
    if (host::SceneObject* offer = freeModeCanvas.get()) offer->SetActive(false);
}
