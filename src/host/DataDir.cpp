#include "host/DataDir.h"

#include <cstdlib>

namespace host {

std::filesystem::path ResolveDataDir(const std::string& overrideDir) {
    std::filesystem::path dir;
    if (!overrideDir.empty()) {
        dir = overrideDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = std::filesystem::path(xdg) / "quenvale";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / "quenvale";
    } else {
        dir = std::filesystem::current_path() / "quenvale-data";
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

}  // namespace host
