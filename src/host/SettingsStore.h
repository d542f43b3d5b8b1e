#pragma once
// The persistent key-value store of integers, floats and texts. Every read names its default;
// a key stored with another type reads as that default (logged once per key). Writes are
// visible at once; the file follows at most once per frame (Flush) and on exit (Save), and a
// backup copy "<file>.backup" follows the file.

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace host {

class FileStore;
class Log;

class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    explicit SettingsStore(Log& log);

    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A settings file is small; anything bigger is not ours to load into memory.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    // Binds the store to a file kept by `files` (which must outlive the binding) and loads it,
    // replacing what the store held; what unfinished writes left beside it is removed first.
    // - A missing file is an empty store.
    // - A file that was read but is corrupt or truncated is damaged: it is moved aside to
    //   "<file>.corrupt-<n>" and the store starts from the backup when that is whole, else
    //   empty. When it cannot be moved, the store stays unbound so the damaged bytes are
    //   never overwritten.
    // - A file that cannot be read (no permission, an I/O error, not a regular file, too big)
    //   is not damaged: it is left as it is, the store starts from the backup or empty, and
    //   stays unbound: the game plays on in memory.
    // Each case but the first writes one log line.
    void Open(FileStore& files, const std::filesystem::path& file);
    // There is nowhere to save (no data folder): the store is kept in memory, and says so
    // through saveFailing.
    void KeepInMemory();
    // Replaces the file, then its backup, each in one piece, if anything changed since the
    // last write. A failed write is logged once and retried on the next Flush.
    void Flush();
    // Writes on exit; same as Flush.
    void Save() { Flush(); }
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }
    // True while changes do not reach a file: it could not be opened for saving, or the last
    // write failed. The game shows this to the player.
    bool saveFailing() const { return writeFailed_ || keptInMemory_; }
    static std::filesystem::path BackupOf(const std::filesystem::path& file);

    // File format, exposed for the fuzz target and tests: parses text into entries, returns
    // false (leaving `out` unspecified) when the text is not a complete, valid store.
    static bool Parse(std::string_view text, Entries& out);
    static std::string Serialize(const Entries& entries);
    // Equal keys and values, floats compared bit for bit (so NaN equals itself).
    static bool SameEntries(const Entries& a, const Entries& b);

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);
    void LoadDamaged();
    void LoadUnreadable(const std::string& why);
    bool LoadBackup();
    bool MoveAside(std::string& what);
    void RemoveStaleTemporaries();

    Log& log_;
    Entries entries_;
    FileStore* files_ = nullptr;  // set with file_ by Open
    std::filesystem::path file_;
    bool dirty_ = false;
    bool writeFailed_ = false;   // the last Flush failed; its log line was written already
    bool backupFailed_ = false;  // the same for the backup
    bool keptInMemory_ = false;  // Open found a file it must not write over
    mutable std::set<std::string, std::less<>> wrongTypeReported_;
};

}  // namespace host
