#include "platform/desktop/FontLocator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace desktop {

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
        std::error_code ec;
        if (path.empty() || !std::filesystem::is_regular_file(path, ec)) continue;
        if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
    }
    return out;
}

std::string FontLocator::AskFontconfig() {
#if defined(__EMSCRIPTEN__)
    return {};
#else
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
