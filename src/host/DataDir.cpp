/*
 * Settles on one candidate folder, creates it if needed and returns it only after confirming that
 * it is a directory. Failure comes back as an empty path, with the reason logged first.
 */
#include "host/DataDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "host/Log.h"

namespace host {

namespace {

// An environment variable as an absolute path; the XDG rules say relative values are ignored.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty value is dropped here too, since its first character is the terminator and not a
    // slash.
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

}  // namespace

std::filesystem::path ResolveDataDir(const std::filesystem::path& overrideDir, Log& log) {
    std::filesystem::path dir = overrideDir;
    if (dir.empty()) {
        if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"); !xdg.empty()) {
            dir = xdg / "quenvale";
        } else if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) {
            dir = home / ".local" / "share" / "quenvale";
        } else {
            log.Write(
                "No data folder: neither XDG_DATA_HOME nor HOME is set; nothing will be saved");
            return {};
        }
    }
    std::error_code ec;
    // The error code is tested, not the return value, which is false for a folder that already
    // exists.
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        log.Write("Could not create data folder \"" + dir.string() + "\": " +
                  (ec ? ec.message() : std::string("not a folder")) + "; nothing will be saved");
        return {};
    }
    return dir;
}

}  // namespace host
