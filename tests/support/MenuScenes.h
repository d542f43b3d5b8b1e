#pragma once
// The menu scenes built in code the way the authored scenes wire them, for tests that walk
// from one screen to the next.

#include <string>

namespace host {
class Scene;
class World;
}  // namespace host

namespace menu_scenes {

// Width of one level page, the level strip's page step.
inline constexpr float kPageWidth = 1600.0f;
// The gameplay scene the tool purchase pop-up opens in.
inline const std::string kGameplay = "BeardCut";
// The price of the pop-up's tool, "RAZOR_2".
inline constexpr int kRazorPrice = 300;

// Buttons "Play", "Shop", "Setting", "Rate", "MoreGames", "Sound", "Music"; the quit
// confirmation with "Yes" and "No"; the settings panel "SettingsPanel".
void BuildMainMenu(host::Scene& scene, host::World& world);
// Pages of level buttons "1" to "40" in the strip "Pages", arrows "Left" and "Right", buttons
// "Shop" and "Back", the coin text "Coins" and the marker "Scissor".
void BuildLevelSelection(host::Scene& scene, host::World& world);
// The coin text "Coins", the video offer row "WatchVideo" with its buy button "Buy" and its
// label "Price", the video button "Video", the back button "Back", the hidden no-internet
// panel "NoInternet".
void BuildShop(host::Scene& scene, host::World& world);
// A gameplay scene with its game manager and coin text "GameCoins", and the purchase pop-up
// of "RAZOR_2" under "PopUps": buttons "BuyTool", "Close", "ToShop", "ToShopInGame", and the
// hidden not-enough-coin panel "NotEnough" with its shop button "NotEnoughShop".
void BuildGameplay(host::Scene& scene, host::World& world);

// All of the above under their scene names, and empty stand-ins for the screens the menus
// only pass through (task list, results screen, intro animation).
void RegisterAll(host::World& world);

}  // namespace menu_scenes
