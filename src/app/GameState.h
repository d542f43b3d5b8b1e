#pragma once
// The game's state as one JSON line, for scripted runs: the active scene, the coin balance,
// the current level and task with status and accuracy.

#include <string>

namespace host {
class World;
}

namespace app {

std::string GameStateJson(host::World& world);

}  // namespace app
