#include "host/Resources.h"

#include <fstream>
#include <sstream>

#include "host/Log.h"

namespace host {

Resources::Resources(std::filesystem::path assetRoot, Log& log) : assetRoot_(std::move(assetRoot)), log_(log) {}

bool Resources::IsSafePath(std::string_view path) const {
    bool safe = !path.empty() && path.front() != '/' && path.find('\\') == std::string_view::npos &&
                path.find('\0') == std::string_view::npos;
    if (safe) {
        // No component may climb out of the asset folder.
        size_t start = 0;
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            if (path.substr(start, end - start) == "..") {
                safe = false;
                break;
            }
            start = end + 1;
        }
    }
    if (!safe) log_.Write("Refused resource path \"" + std::string(path) + "\": it must stay inside the asset folder");
    return safe;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    if (!IsSafePath(path)) return std::nullopt;
    for (const std::string& candidate : {std::string(path), std::string(path) + ".txt"}) {
        const std::filesystem::path file = assetRoot_ / candidate;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    log_.Write("No text resource at \"" + std::string(path) + "\"");
    return std::nullopt;
}

}  // namespace host
