/*
 * Runs the level list: the coin balance, the marker on the furthest level, and bulk locking and
 * unlocking. OnEnable reads the balance and records this screen as the last state. The marker and
 * the unlock keys share the settings with the level buttons and the level controller, while the
 * number of levels is taken from the buttons on the pages.
 */
#include "menus/LevelSelection.h"

#include "core/CoinMath.h"
#include "core/Utility.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/World.h"
#include "menus/MenuActions.h"

namespace {
constexpr size_t kLevelsPerPage = 10;

// The button of level `level` on the pages, or of the furthest level there is when it lies
// beyond them.
host::SceneObject* LevelButton(const std::vector<host::Ref<host::SceneObject>>& pages, int level) {
    // Levels count from 1 and pages from 0: level 23 gives 22, so page 2 and child 2. This holds
    // only while each page before the last has exactly ten buttons.
    const size_t page = static_cast<size_t>(level - 1) / kLevelsPerPage;
    const size_t child = static_cast<size_t>(level - 1) % kLevelsPerPage;
    if (page < pages.size())
        if (host::SceneObject* buttons = pages[page].get();
            buttons && child < buttons->childCount())
            return &buttons->child(child);
    // After the last level is passed the furthest level reads one past the end; the marker
    // then stays on the last button rather than reaching for a page that does not exist.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        if (host::SceneObject* buttons = it->get(); buttons && buttons->childCount() > 0)
            return &buttons->child(buttons->childCount() - 1);
    return nullptr;
}
}  // namespace

void LevelSelection::TotalCoin(std::int32_t value) {
    totalCoin = value;
    if (host::Text* text = totalCoinText.get()) text->text = std::to_string(value);
    world().settings().SetInt(Utility::COIN, value);
}

void LevelSelection::OnEnable() {
    TotalCoin(world().settings().GetInt(Utility::COIN, 0));
    world().settings().SetString(Utility::LAST_STATE, Utility::LEVEL_SELECTION);
}

void LevelSelection::ShopButtonClicked() {
    MenuActions::ButtonClick();
    world().settings().SetString(Utility::LAST_STATE, Utility::LEVEL_SELECTION);
    MenuActions::LoadScene(Utility::SHOP);
}

void LevelSelection::BackButtonClicked() {
    MenuActions::ButtonClick();
    MenuActions::LoadScene(Utility::MAIN_MENU);
    MenuActions::ShowInterstitial(world());
}

void LevelSelection::SetScissorAnim() {
    const int furthest = world().settings().GetInt(Utility::LAST_UNLOCKED_LEVEL, 1);
    host::SceneObject* marker = scissorImage.get();
    // A stored value below 1 is raised to 1; otherwise level - 1 would wrap to a huge index and
    // the marker would land on the last button.
    host::SceneObject* button = LevelButton(parentOfLevel, furthest < 1 ? 1 : furthest);
    if (!marker || !button) return;
    marker->SetParent(button, false);
    // Clears the offset kept from the previous parent, so the marker sits at its anchor on the new
    // button.
    if (auto* rect = marker->GetComponent<host::RectTransform>()) rect->anchoredPosition = {0, 0};
}

int LevelSelection::LevelCount() const {
    size_t count = 0;
    for (const auto& page : parentOfLevel)
        if (const host::SceneObject* buttons = page.get()) count += buttons->childCount();
    return static_cast<int>(count);
}

void LevelSelection::UnlockAllLevel() {
    const int count = LevelCount();
    // Writes settings only. Each button reads its key in Level::OnFirstFrame, so buttons already
    // set up keep their look.
    for (int n = 1; n <= count; ++n)
        world().settings().SetInt(Utility::LEVEL_NUMBER + std::to_string(n), 1);
    world().settings().SetInt(Utility::LAST_UNLOCKED_LEVEL, count);
}

void LevelSelection::LockAllLevel() {
    const int count = LevelCount();
    // Starts at 2 because level 1 must stay playable.
    for (int n = 2; n <= count; ++n)
        world().settings().SetInt(Utility::LEVEL_NUMBER + std::to_string(n), 0);
    world().settings().SetInt(Utility::LAST_UNLOCKED_LEVEL, 1);
}

void LevelSelection::GetCoin() {
    TotalCoin(CoinMath::Add(totalCoin, 1000));
}
