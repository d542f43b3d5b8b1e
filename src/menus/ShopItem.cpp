/*
 * Handles one item on sale, either in a gameplay pop-up or in the shop. Buy takes coins through
 * GameManager, hands over the tool and closes the pop-up; OnCompletePurchase credits coins through
 * ShopController instead. The two shop buttons store the return scene first, since the shop's back
 * button reads it.
 */
#include "menus/ShopItem.h"

#include "core/CoinMath.h"
#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/World.h"
#include "menus/MenuActions.h"
#include "menus/ShopController.h"

namespace {
const std::string kWatchVideo = "WatchVideo";
const std::string kCurrencyKey = "Currency ";
}  // namespace

void ShopItem::OnEnable() {
    MenuActions::SetActive(notEnoughCoinPanel, false);
    if (host::Text* label = currencyText.get())
        label->text = world().settings().GetString(kCurrencyKey + itemName, label->text);
}

void ShopItem::Buy() {
    MenuActions::ButtonClick();
    if (itemName != kWatchVideo && buyUsingCoin) {
        GameManager* game = GameManager::instance.get();
        if (!game) return;
        const int total = game->TotalCoin();
        // A total equal to the price is enough: 500 coins buy a 500-coin item and leave 0.
        if (total < coinAmount) {
            world().log().Write("Not enough coin ");
            MenuActions::SetActive(notEnoughCoinPanel, true);
            return;
        }
        game->TotalCoin(total - coinAmount);
        world().settings().SetInt(itemName, 1);
        game->BuyTool(itemName);
        CloseButtonClicked();
        return;
    }
    if (!world().app().IsNetworkReachable())
        if (ShopController* shop = ShopController::instance.get())
            MenuActions::SetActive(shop->nointerconnectionpanelGameobject, true);
}

void ShopItem::ClosePopUp() {
    if (GameManager* game = GameManager::instance.get())
        MenuActions::SetActive(game->popUpParent, false);
    // Destroys the object this component belongs to, so it stays the last step here and in the
    // callers.
    world().Destroy(object());
}

void ShopItem::CloseButtonClicked() {
    world().time().SetTimeScale(1.0f);
    ClosePopUp();
}

void ShopItem::ShopButtonClicked() {
    world().time().SetTimeScale(1.0f);
    world().settings().SetString(Utility::LAST_STATE, Utility::MAIN_MENU);
    if (SceneManagement* loader = SceneManagement::instance.get())
        loader->StartRoutine(loader->StartLoadScene(Utility::SHOP));
}

void ShopItem::ShopButtonClickedFromGamePlay() {
    world().time().SetTimeScale(1.0f);
    world().settings().SetString(Utility::LAST_STATE, Utility::GAME_PLAY);
    // The routine is started on the loader, not on this item, because ClosePopUp destroys the item
    // while the fade is still to run. The shop opens over the gameplay scene, and LoadedScene2
    // stops the clock again once it shows.
    if (SceneManagement* loader = SceneManagement::instance.get())
        loader->StartRoutine(loader->ShopSceneFromGameplay(Utility::SHOP));
    ClosePopUp();
}

void ShopItem::OnCompletePurchase(const std::string& purchased) {
    // Purchases of other items are ignored. Here coinAmount is the number of coins gained, while
    // in Buy it is the price.
    if (purchased != itemName) return;
    if (ShopController* shop = ShopController::instance.get())
        shop->TotalCoin(CoinMath::Add(shop->totalCoin, coinAmount));
}
