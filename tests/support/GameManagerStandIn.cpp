// Test-only stand-in for the game manager: it becomes the instance and holds the fields the
// presentation reads (the Done button, the beard parent). The real game manager replaces
// this file once it is on main.
#include "core/GameManager.h"

GameManager::GameManager() = default;

void GameManager::OnCreate() {
    instance = this;
}

void GameManager::OnFirstFrame() {}

void GameManager::OnFrame() {}
