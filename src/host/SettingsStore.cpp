/*
 * Keeps typed settings in a sorted map and mirrors them to a checksummed text file. Open binds the
 * file, resets what was known about the previous one and parses the bytes; a damaged or unreadable
 * file falls back to the backup or to nothing, and may end in KeepInMemory, which unbinds the
 * store. Setters and deletions only mark the store dirty, and Flush does the writing, first the
 * file and then the backup. Serialize and Parse mirror each other, so a change to the format has
 * to be made in both.
 */
#include "host/SettingsStore.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/FileStore.h"
#include "host/Log.h"

namespace host {

// The file is plain text, one record per line, so a damaged file can still be read by eye:
//   quenvale-settings 1
//   i<TAB>key<TAB>-12
//   f<TAB>key<TAB>3f800000        (the float's bits, so every value comes back exactly)
//   s<TAB>key<TAB>text
//   end<TAB><entry count><TAB><CRC-32 of every byte before this line, 8 hex digits>
// Keys and texts escape backslash, control bytes and DEL; other bytes (UTF-8) are kept as
// they are. Anything short of the whole file, final newline included, fails to parse, so a
// truncated write is never mistaken for a smaller store.
namespace {

// The newline is part of the header, so a first line that merely begins the same way, such as one
// ending in "10", is refused.
constexpr std::string_view kHeader = "quenvale-settings 1\n";
constexpr std::string_view kEnd = "end\t";
constexpr char kHex[] = "0123456789abcdef";

// Each entry is the result of pushing one byte value through eight shift steps of the reflected
// CRC-32 polynomial, so that Crc32 can take a whole byte per lookup.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

// Starting from all ones and inverting at the end gives the common CRC-32: the text "123456789"
// yields cbf43926.
std::uint32_t Crc32(std::string_view bytes) {
    static constexpr std::array<std::uint32_t, 256> table = MakeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Goes from the top four bits down and keeps leading zeros, so 10 becomes 0000000a, the fixed
// width ParseHex32 insists on.
void AppendHex32(std::string& out, std::uint32_t v) {
    for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(v >> shift) & 0xFu];
}

// from_chars would accept fewer digits and stop quietly at a bad one, so both the length and the
// end position are checked: "3f80000g" fails.
bool ParseHex32(std::string_view text, std::uint32_t& out) {
    if (text.size() != 8) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    return ec == std::errc() && end == text.data() + text.size();
}

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// Tabs and newlines separate fields and records, so escaping them is what lets any key or text be
// stored. A byte of 1 is written as \x01. The test uses the unsigned value, so UTF-8 bytes from
// 0x80 up are not taken for control bytes.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (IsControl(c)) {
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xFu];
                } else {
                    out += ch;
                }
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes AppendEscaped. A raw control byte is refused because the writer never leaves one
// unescaped. On failure the output holds whatever was decoded before the bad spot.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (IsControl(static_cast<unsigned char>(ch))) return false;
        if (ch != '\\') {
            out += ch;
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'x': {
                // Here i stands on the x, which must be followed by two digits: for the four
                // characters \x41, i is 1 and 4 - 1 = 3 just passes.
                if (text.size() - i < 3) return false;
                const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

template <class Int>
bool ParseDecimal(std::string_view text, Int& out) {
    // The whole field must be a number: "12a" fails on the end position, a value too large for the
    // type fails with an error code, and a leading plus or space is not accepted.
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits "a<TAB>b<TAB>c" into exactly three fields.
bool SplitThree(std::string_view line, std::string_view (&fields)[3]) {
    // Fields may be empty, so an "s" followed by two tabs is an empty text under an empty key. The
    // results are views into the line and live no longer than its bytes.
    const size_t a = line.find('\t');
    if (a == std::string_view::npos) return false;
    const size_t b = line.find('\t', a + 1);
    if (b == std::string_view::npos || line.find('\t', b + 1) != std::string_view::npos)
        return false;
    fields[0] = line.substr(0, a);
    fields[1] = line.substr(a + 1, b - a - 1);
    fields[2] = line.substr(b + 1);
    return true;
}

bool ParseEntry(std::string_view line, std::string& key, SettingsStore::Value& value) {
    std::string_view f[3];
    // The size test comes first so that reading the type letter below is valid. The key may
    // already be filled in when a later field makes the entry fail.
    if (!SplitThree(line, f) || f[0].size() != 1 || !Unescape(f[1], key)) return false;
    switch (f[0][0]) {
        case 'i': {
            int v = 0;
            if (!ParseDecimal(f[2], v)) return false;
            value = v;
            return true;
        }
        case 'f': {
            std::uint32_t bits = 0;
            if (!ParseHex32(f[2], bits)) return false;
            float v = 0;
            std::memcpy(&v, &bits, sizeof v);
            value = v;
            return true;
        }
        case 's': {
            std::string v;
            if (!Unescape(f[2], v)) return false;
            value = std::move(v);
            return true;
        }
        default:
            return false;
    }
}

bool SameValue(const SettingsStore::Value& a, const SettingsStore::Value& b) {
    if (a.index() != b.index()) return false;
    // Comparing floats with == would make NaN differ from itself, so storing it again would dirty
    // the store each time, and would treat 0 and -0 as equal, losing that change. Comparing bits
    // avoids both.
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

}  // namespace

SettingsStore::SettingsStore(Log& log) : log_(log) {}

namespace {

const char* TypeName(const SettingsStore::Value& value) {
    // Indexed by the variant's alternative, so the order must follow that of Value: int, float,
    // std::string.
    constexpr const char* kNames[] = {"int", "float", "text"};
    return kNames[value.index()];
}

std::string Describe(const SettingsStore::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(*f));
        return text;
    }
    return "\"" + std::get<std::string>(value) + "\"";
}

}  // namespace

// A value of another type is most likely a hand-edited or foreign file; the next write will
// replace it, so it is said once per key rather than lost without a word.
template <class T>
T SettingsStore::Get(std::string_view key, T defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    // emplace reports true only for the first insertion, which gives the one line per key. The set
    // is mutable because reading is const, and Open empties it for the next file.
    if (wrongTypeReported_.emplace(key).second)
        log_.Write("Setting \"" + std::string(key) + "\" is stored as " + TypeName(it->second) +
                   " but read as " + TypeName(Value(defaultValue)) + "; using the default " +
                   Describe(Value(defaultValue)));
    return defaultValue;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// Storing a value the key already holds changes nothing, so screens that rewrite their
// settings every time they open do not cost a disk write.
void SettingsStore::Set(std::string_view key, Value value) {
    // The map's transparent comparison finds a string_view directly; a std::string is built only
    // for a new key.
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
    } else if (!SameValue(it->second, value)) {
        it->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    // Deleting a key that is not there leaves dirty_ alone and so causes no write.
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

void SettingsStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

std::filesystem::path SettingsStore::BackupOf(const std::filesystem::path& file) {
    std::filesystem::path backup = file;
    // Appends to the file name itself rather than adding a folder level: "a.txt" becomes
    // "a.txt.backup".
    backup += ".backup";
    return backup;
}

void SettingsStore::Open(FileStore& files, const std::filesystem::path& file) {
    files_ = &files;
    file_ = file;
    entries_.clear();
    dirty_ = false;
    writeFailed_ = false;
    backupFailed_ = false;
    keptInMemory_ = false;
    wrongTypeReported_.clear();
    // Needs files_ and file_ already bound, as do the fallback paths below.
    RemoveStaleTemporaries();
    const FileStore::ReadResult read = files.Read(file, kMaxFileBytes);
    switch (read.status) {
        case FileStore::ReadStatus::Missing:
            return;
        case FileStore::ReadStatus::Read:
            if (!Parse(read.bytes, entries_)) LoadDamaged();
            return;
        case FileStore::ReadStatus::Unreadable:
            LoadUnreadable(read.error);
            return;
    }
}

void SettingsStore::KeepInMemory() {
    // The empty path is what makes Flush return at once, while the flag keeps saveFailing true.
    // The entries stay usable.
    file_.clear();
    keptInMemory_ = true;
}

void SettingsStore::RemoveStaleTemporaries() {
    const int removed =
        files_->RemoveStaleTemporaries(file_) + files_->RemoveStaleTemporaries(BackupOf(file_));
    if (removed > 0)
        log_.Write("Removed " + std::to_string(removed) + " unfinished settings write" +
                   (removed == 1 ? "" : "s") + " beside \"" + file_.string() + "\"");
}

bool SettingsStore::LoadBackup() {
    const FileStore::ReadResult read = files_->Read(BackupOf(file_), kMaxFileBytes);
    if (read.status == FileStore::ReadStatus::Read && Parse(read.bytes, entries_)) return true;
    // A failed Parse can leave the entries it read before the bad line, so they are dropped and
    // the store really starts empty.
    entries_.clear();
    return false;
}

void SettingsStore::LoadDamaged() {
    std::string what;
    // The damaged file is moved first, since only a freed name may be written again. If the backup
    // fails too, dirty_ stays false and no new file appears until a setting changes.
    const bool moved = MoveAside(what);
    const bool fromBackup = LoadBackup();
    const std::string start = fromBackup ? "started from the backup \"" +
                                               BackupOf(file_).string() + "\""
                                         : "started with empty settings";
    log_.Write("Settings file \"" + file_.string() + "\" is damaged" + what +
               (moved ? " and " : " ") + start + (moved ? "" : "; progress will not be saved"));
    // KeepInMemory clears file_, so it must come after the log line that names the file.
    if (!moved) {
        KeepInMemory();
    } else if (fromBackup) {
        // The backup's values go back into the file at the next Flush.
        dirty_ = true;
    }
}

// Something stands under the name that could not be read: the player's progress may be in it,
// so it is neither moved nor written over.
void SettingsStore::LoadUnreadable(const std::string& why) {
    // The backup only supplies values to play with; dirty_ is not set, because nothing will be
    // written back.
    const bool fromBackup = LoadBackup();
    log_.Write("Settings file \"" + file_.string() + "\" cannot be read (" + why +
               "); left it as it is and " +
               (fromBackup ? "started from the backup \"" + BackupOf(file_).string() + "\""
                           : std::string("started with empty settings")) +
               "; progress will not be saved");
    KeepInMemory();
}

bool SettingsStore::MoveAside(std::string& what) {
    constexpr int kMaxAttempts = 1000;
    // The number only steps past names already taken: with .corrupt-1 and .corrupt-2 present, the
    // file goes to .corrupt-3. A failed rename ends the search at once instead of trying further
    // names.
    for (int n = 1; n <= kMaxAttempts; ++n) {
        std::filesystem::path aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        if (files_->Exists(aside)) continue;
        const std::string failure = files_->Rename(file_, aside);
        if (failure.empty()) {
            what = "; moved it to \"" + aside.string() + "\"";
            return true;
        }
        what = " and could not be moved to \"" + aside.string() + "\" (" + failure + ");";
        return false;
    }
    what = " and every \".corrupt-<n>\" name is taken;";
    return false;
}

void SettingsStore::Flush() {
    // An empty path covers both a store never opened and one kept in memory; dirty_ then stays
    // set.
    if (!dirty_ || file_.empty()) return;
    const std::string bytes = Serialize(entries_);
    // A file the next Open would refuse to read is not worth writing.
    const std::string failure =
        bytes.size() > kMaxFileBytes
            ? "the settings would take more than " + std::to_string(kMaxFileBytes) + " bytes"
            : files_->Replace(file_, bytes);
    if (failure.empty()) {
        // Cleared before the backup is tried, so a failing backup does not cause the main file to
        // be rewritten every frame. When the main write fails, dirty_ stays set and the next Flush
        // tries again.
        dirty_ = false;
        writeFailed_ = false;
        // The file itself is saved; a backup that lags behind only matters if the file is
        // later damaged, so its failure is logged and retried with the next change.
        const std::filesystem::path backup = BackupOf(file_);
        const std::string backupFailure = files_->Replace(backup, bytes);
        if (!backupFailure.empty() && !backupFailed_)
            log_.Write("Could not write settings backup \"" + backup.string() + "\": " +
                       backupFailure);
        // Remembers only the latest outcome, so a success in between lets a later failure be
        // logged again.
        backupFailed_ = !backupFailure.empty();
        return;
    }
    // Flush runs every frame; one line per failure streak keeps the log readable.
    if (!writeFailed_)
        log_.Write("Could not write settings file \"" + file_.string() + "\": " + failure);
    writeFailed_ = true;
}

// Reads line by line until the end record, the only way to succeed; running out of newlines first
// means the text was cut short.
bool SettingsStore::Parse(std::string_view text, Entries& out) {
    out.clear();
    // substr shortens its result when the text is too short, so a tiny or empty text compares
    // unequal here instead of throwing.
    if (text.substr(0, kHeader.size()) != kHeader) return false;
    size_t pos = kHeader.size();
    while (true) {
        const size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) return false;
        const std::string_view line = text.substr(pos, eol - pos);
        // No entry can be mistaken for this line, because an entry's type field is a single
        // letter.
        if (line.substr(0, kEnd.size()) == kEnd) {
            std::string_view f[3];
            size_t count = 0;
            std::uint32_t crc = 0;
            // The end line must be the last thing in the text, its count must match the entries
            // read, and the checksum covers everything before the line, header included. The
            // checks run left to right, so f is filled before its fields are used.
            return eol + 1 == text.size() && SplitThree(line, f) && ParseDecimal(f[1], count) &&
                   count == out.size() && ParseHex32(f[2], crc) &&
                   crc == Crc32(text.substr(0, pos));
        }
        std::string key;
        Value value;
        if (!ParseEntry(line, key, value)) return false;
        // A repeated key is refused, since Serialize writes from a map and cannot produce one.
        if (!out.emplace(std::move(key), std::move(value)).second) return false;
        pos = eol + 1;
    }
}

// The map is sorted by key, so equal stores yield identical bytes whatever order their keys were
// set in.
std::string SettingsStore::Serialize(const Entries& entries) {
    std::string out(kHeader);
    for (const auto& [key, value] : entries) {
        // The key is captured through a named reference because lambdas could not capture
        // structured bindings directly before C++20.
        const auto startRecord = [&out, &k = key](char type) {
            out += type;
            out += '\t';
            AppendEscaped(out, k);
            out += '\t';
        };
        if (const int* i = std::get_if<int>(&value)) {
            startRecord('i');
            out += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            startRecord('f');
            std::uint32_t bits = 0;
            std::memcpy(&bits, f, sizeof bits);
            AppendHex32(out, bits);
        } else {
            startRecord('s');
            AppendEscaped(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    // Taken before the end line is appended, so it covers exactly the bytes Parse checks. A store
    // with one entry then closes with end, 1 and the eight digits, separated by tabs.
    const std::uint32_t crc = Crc32(out);
    out += kEnd;
    out += std::to_string(entries.size());
    out += '\t';
    AppendHex32(out, crc);
    out += '\n';
    return out;
}

bool SettingsStore::SameEntries(const Entries& a, const Entries& b) {
    if (a.size() != b.size()) return false;
    // Both maps are sorted by the same rule, so equal stores match position by position; the size
    // check above keeps ib from running past its end.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
        if (ia->first != ib->first || !SameValue(ia->second, ib->second)) return false;
    return true;
}

}  // namespace host
