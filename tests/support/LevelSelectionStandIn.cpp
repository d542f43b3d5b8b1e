// Test-only stand-in for the level-selection screen's coin property, the one member free
// mode spends through. The real screen (which also shows and stores the balance) replaces
// this file once it is on main.
#include "menus/LevelSelection.h"

void LevelSelection::OnEnable() {}

void LevelSelection::TotalCoin(std::int32_t value) {
    totalCoin = value;
}
