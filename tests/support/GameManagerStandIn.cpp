// Test-only stand-in for the game manager: it becomes the instance with the stored balance,
// holds the fields the presentation reads (the Done button, the beard parent), and has the coin
// property and the purchase event the shop reaches. The real game manager replaces this file
// once it is on main.
#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/Text.h"
#include "host/World.h"

GameManager::GameManager() = default;

void GameManager::OnCreate() {
    instance = this;
    TotalCoin(world().settings().GetInt(Utility::COIN, 0));
}

void GameManager::OnFirstFrame() {}

void GameManager::OnFrame() {}

void GameManager::TotalCoin(int value) {
    totalCoin = value;
    if (host::Text* text = totalCoinText.get()) text->text = std::to_string(value);
    world().settings().SetInt(Utility::COIN, value);
}

void GameManager::BuyTool(const std::string& toolName) { OnCompletePurchaseTool.Raise(toolName); }
