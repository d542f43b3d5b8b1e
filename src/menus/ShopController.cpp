#include "menus/ShopController.h"

#include "core/CoinMath.h"
#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/PublisherSdk.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/World.h"
#include "menus/MenuActions.h"

namespace {
constexpr int kVideoReward = 500;
}

void ShopController::OnCreate() {
    instance = this;
}

void ShopController::TotalCoin(int value) {
    totalCoin = value;
    if (host::Text* text = totalCoinText.get()) text->text = std::to_string(value);
    world().settings().SetInt(Utility::COIN, value);
}

void ShopController::OnFirstFrame() {
    TotalCoin(world().settings().GetInt(Utility::COIN, 1000));
    // The message may come after this shop is gone; then it credits nothing here, and a later
    // shop will have subscribed in its place.
    world().Get<host::PublisherServices>().sdk().SubscribeNativeMessage(
        key_AddMoney, [shop = host::Ref<ShopController>(this)](const std::string&) {
            if (ShopController* s = shop.get()) s->AddMoney();
        });
}

void ShopController::AddTotalCoin() {
    world().Get<host::PublisherServices>().sdk().ShowRewardedVideo(key_AddMoney);
}

void ShopController::AddMoney() {
    TotalCoin(CoinMath::Add(totalCoin, kVideoReward));
}

void ShopController::BackButtonClicked() {
    MenuActions::ButtonClick();
    host::SettingsStore& store = world().settings();
    const std::string back = store.GetString(Utility::LAST_STATE, Utility::MAIN_MENU);
    // Wherever it goes, the game runs again: the not-enough-coin panel of a paused tool pop-up
    // opens the shop with the clock still stopped.
    world().time().SetTimeScale(1.0f);
    // Opened on top of the paused gameplay scene: close the shop over it. A shop that replaced
    // that scene (the not-enough-coin path) has nothing beneath, so it loads the scene afresh.
    if (back == Utility::GAME_PLAY && world().FindLoadedScene(Utility::GAME_PLAY)) {
        world().UnloadScene(Utility::SHOP);
        if (GameManager* game = GameManager::instance.get())
            game->TotalCoin(store.GetInt(Utility::COIN, 0));
    } else {
        MenuActions::LoadScene(back);
    }
    MenuActions::ShowInterstitial(world());
}
