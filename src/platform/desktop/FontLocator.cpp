/*
 * Finds font files on the system and loads the first one the caller accepts. Candidates builds the
 * list in order of preference, asking fontconfig along the way, and Load reads each file whole
 * until one passes the caller's test. If none does, Load returns no bytes and sets the error.
 */
#include "platform/desktop/FontLocator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace desktop {

host::FontSource::Bytes FontLocator::Load(const std::function<bool(const Bytes&)>& usable,
                                          std::string& error) {
    const std::vector<std::string> files = Candidates(preferredFile_);
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An existing file may still lack the needed characters, so a refused one only moves the
        // search on.
        if (!bytes.empty() && usable(bytes)) return bytes;
    }
    error = files.empty() ? "no font file found (install fonts-wqy-microhei)"
                          : "no font with Chinese characters among " +
                                std::to_string(files.size()) + " candidates (first: " +
                                files.front() + ")";
    return {};
}

std::vector<std::string> FontLocator::Candidates(const std::string& preferredFile) {
    const std::vector<std::string> wanted = {
        preferredFile,
        AskFontconfig(),
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    };
    std::vector<std::string> out;
    for (const auto& path : wanted) {
        // With an error code, an unreadable path counts as no file instead of throwing.
        std::error_code ec;
        if (path.empty() || !std::filesystem::is_regular_file(path, ec)) continue;
        // Fontconfig may name a path also listed below it; the earlier place is kept.
        if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
    }
    return out;
}

std::string FontLocator::AskFontconfig() {
#if defined(__EMSCRIPTEN__)
    return {};
#else
    // The format prints the path without a line break, so the output needs no trimming.
    const std::string command = std::string("fc-match -f '%{file}' '") + kFamily + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    std::array<char, 256> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    pclose(pipe);
    return out;
#endif
}

}  // namespace desktop
