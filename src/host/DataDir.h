#pragma once
// Where the game keeps what it saves (the settings file).

#include <filesystem>

namespace host {

class Log;

// The data folder: `overrideDir` when given (the --data-dir option), else
// "$XDG_DATA_HOME/quenvale/" when that is an absolute path, else "$HOME/.local/share/quenvale/".
// Creates the folder when missing. Returns an empty path, with a log line, when there is no
// folder to use; the caller then keeps its data in memory only.
std::filesystem::path ResolveDataDir(const std::filesystem::path& overrideDir, Log& log);

}  // namespace host
