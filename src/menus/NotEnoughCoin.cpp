/*
 * Sends the player to the shop scene through the shared loader.
 */
#include "menus/NotEnoughCoin.h"

#include "core/Utility.h"
#include "menus/MenuActions.h"

void NotEnoughCoin::ShopButtonClicked() {
    MenuActions::LoadScene(Utility::SHOP);
}
