#include "host/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "host/Log.h"

namespace host {

namespace {

// The path as it can be shown in one log line: control bytes would break the line apart.
std::string Printable(std::string_view path) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xFu];
        } else {
            out += ch;
        }
    }
    return out;
}

bool HasParentStep(std::string_view path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

Resources::Resources(std::filesystem::path assetRoot, Log& log)
    : assetRoot_(std::move(assetRoot)), log_(log) {}

// Backslashes are refused outright rather than read as ordinary name bytes: content written
// with Windows separators would otherwise behave differently per platform, and "..\\" must not
// become a way out on a host that treats it as a separator.
bool Resources::IsSafePath(std::string_view path) const {
    const bool safe = !path.empty() && path.front() != '/' &&
                      path.find('\\') == std::string_view::npos &&
                      path.find('\0') == std::string_view::npos && !HasParentStep(path);
    if (!safe) log_.Write("Refused resource path \"" + Printable(path) + "\"");
    return safe;
}

std::optional<std::filesystem::path> Resources::FindText(std::string_view path) const {
    const std::filesystem::path direct = assetRoot_ / std::string(path);
    std::filesystem::path withExtension = direct;
    withExtension += ".txt";
    for (const auto& candidate : {direct, withExtension}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool Resources::HasText(std::string_view path) const {
    return IsSafePath(path) && FindText(path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    if (!IsSafePath(path)) return std::nullopt;
    if (const auto candidate = FindText(path)) {
        std::ifstream in(*candidate, std::ios::binary);
        std::ostringstream text;
        if (in) text << in.rdbuf();
        if (!in || in.bad()) {
            log_.Write("Could not read resource \"" + Printable(path) + "\" from \"" +
                       candidate->string() + "\"");
            return std::nullopt;
        }
        return std::move(text).str();
    }
    log_.Write("Resource not found: \"" + Printable(path) + "\"");
    return std::nullopt;
}

}  // namespace host
