#pragma once
// Where progress is saved: an explicit folder, else $XDG_DATA_HOME/quenvale, else
// ~/.local/share/quenvale. The folder is made when missing.

#include <filesystem>
#include <string>

namespace host {

std::filesystem::path ResolveDataDir(const std::string& overrideDir);

}  // namespace host
