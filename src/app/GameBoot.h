#pragma once
// Starts the game in a world: progress from the data folder, the authored content, and the
// first scene. The windowed game, the headless runner and the playthrough tests all start here.

#include <filesystem>

namespace host {
class FileStore;
class World;
}

namespace app {

// Progress is kept in `settingsFile` through `files`, which must outlive the world's last
// save. `settingsFile` empty: progress is kept in memory only (no data folder was found).
void StartGame(host::World& world, host::FileStore& files,
               const std::filesystem::path& settingsFile);

}  // namespace app
