#pragma once
// What scripted runs read of the game: its state as one JSON line (the active scene, the coin
// balance, the current level and task with status and accuracy), and whether a scene is ready
// for the player.

#include <string>

#include "app/ScriptRunner.h"

namespace host {
class World;
}

namespace app {

std::string GameStateJson(host::World& world);
// The text as a JSON string, quotes and control characters escaped.
std::string JsonText(const std::string& text);
// The scene is active and the loader's curtain has lifted, so taps reach it.
bool SceneReady(host::World& world, const std::string& scene);
ScriptRunner::Probe GameProbe();

}  // namespace app
