#include "host/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "host/Log.h"

namespace host {
namespace {

constexpr std::string_view kHeader = "QUENVALE-SETTINGS 1\n";

std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Escape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

// Splits "a\tb\tc" into exactly three fields.
bool SplitThree(std::string_view line, std::string_view (&f)[3]) {
    const size_t a = line.find('\t');
    if (a == std::string_view::npos) return false;
    const size_t b = line.find('\t', a + 1);
    if (b == std::string_view::npos || line.find('\t', b + 1) != std::string_view::npos) return false;
    f[0] = line.substr(0, a);
    f[1] = line.substr(a + 1, b - a - 1);
    f[2] = line.substr(b + 1);
    return true;
}

bool ParseInt(std::string_view s, long long& v) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string FloatText(float f) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", static_cast<double>(f));
    return buf;
}

bool ParseFloat(std::string_view s, float& v) {
    if (s.empty() || s.size() > 60) return false;
    const std::string text(s);
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return false;
    v = static_cast<float>(d);
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

SettingsStore::SettingsStore(Log& log) : log_(log) {}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SettingsStore::Set(std::string_view key, Value value) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        entries_.emplace(std::string(key), std::move(value));
    }
    dirty_ = true;
}

bool SettingsStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

void SettingsStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

std::string SettingsStore::Serialize(const std::map<std::string, Value, std::less<>>& entries) {
    std::string body(kHeader);
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value))
            body += "i\t" + Escape(key) + "\t" + std::to_string(*i) + "\n";
        else if (const float* f = std::get_if<float>(&value))
            body += "f\t" + Escape(key) + "\t" + FloatText(*f) + "\n";
        else
            body += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
    }
    char tail[64];
    std::snprintf(tail, sizeof tail, "END\t%zu\t%016" PRIx64 "\n", entries.size(), Fnv1a(body));
    return body + tail;
}

bool SettingsStore::Parse(std::string_view text, std::map<std::string, Value, std::less<>>& out) {
    out.clear();
    if (text.substr(0, kHeader.size()) != kHeader) return false;
    size_t pos = kHeader.size();
    for (;;) {
        const size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) return false;  // cut short before the end line
        const std::string_view line = text.substr(pos, eol - pos);
        std::string_view f[3];
        if (!SplitThree(line, f)) return false;
        if (f[0] == "END") {
            if (eol + 1 != text.size()) return false;
            long long count = 0;
            if (!ParseInt(f[1], count) || count != static_cast<long long>(out.size())) return false;
            char sum[32];
            std::snprintf(sum, sizeof sum, "%016" PRIx64, Fnv1a(text.substr(0, pos)));
            return f[2] == sum;
        }
        std::string key;
        if (!Unescape(f[1], key)) return false;
        Value value;
        if (f[0] == "i") {
            long long v = 0;
            if (!ParseInt(f[2], v) || v < INT32_MIN || v > INT32_MAX) return false;
            value = static_cast<int>(v);
        } else if (f[0] == "f") {
            float v = 0.0f;
            if (!ParseFloat(f[2], v)) return false;
            value = v;
        } else if (f[0] == "s") {
            std::string v;
            if (!Unescape(f[2], v)) return false;
            value = std::move(v);
        } else {
            return false;
        }
        if (!out.emplace(std::move(key), std::move(value)).second) return false;  // duplicate key
        pos = eol + 1;
    }
}

void SettingsStore::Open(const std::filesystem::path& file) {
    file_ = file;
    entries_.clear();
    dirty_ = false;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    if (in.bad() || !Parse(text, entries_)) {
        entries_.clear();
        // Keep the damaged file for inspection; never write over it.
        std::filesystem::path aside;
        for (int n = 1;; ++n) {
            aside = file_;
            aside += ".corrupt-" + std::to_string(n);
            if (!std::filesystem::exists(aside, ec)) break;
        }
        std::filesystem::rename(file_, aside, ec);
        log_.Write("Settings file " + file_.string() + " is damaged; moved it to " + aside.string() +
                   (ec ? " (move failed: " + ec.message() + ")" : "") + " and started with empty settings");
    }
}

void SettingsStore::Flush() {
    if (!dirty_ || file_.empty()) return;
    const std::string text = Serialize(entries_);
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log_.Write("Could not write settings to " + tmp.string() + ": " + std::strerror(errno));
        return;
    }
    const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        log_.Write("Could not write settings to " + tmp.string() + ": " + std::strerror(errno));
        std::filesystem::remove(tmp, ec);
        return;
    }
    std::filesystem::rename(tmp, file_, ec);
    if (ec) {
        log_.Write("Could not replace " + file_.string() + ": " + ec.message());
        return;
    }
    // Make the rename itself durable.
    const int dir = ::open(file_.parent_path().empty() ? "." : file_.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    dirty_ = false;
}

}  // namespace host
