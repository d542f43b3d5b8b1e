#pragma once
// Starts the game in a world: progress from the data folder, the authored content, and the
// first scene. The windowed game, the headless runner and the playthrough tests all start here.

#include <filesystem>

namespace host {
class World;
}

namespace app {

// `settingsFile` empty: progress is kept in memory only (no data folder could be found).
void StartGame(host::World& world, const std::filesystem::path& settingsFile);

}  // namespace app
