#pragma once
// Whole files kept by the platform: read in one piece, replaced in one piece. The settings
// store is written through this, so each backend decides what "on disk" means (POSIX files,
// the browser's storage, memory in tests) while the store keeps one format and one set of
// rules about damage.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

class FileStore {
public:
    enum class ReadStatus {
        Read,        // `bytes` hold the whole file
        Missing,     // nothing has the name
        Unreadable,  // something is there but its bytes could not be had; `error` says why
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
        std::string error;
    };

    virtual ~FileStore() = default;

    // Reads a regular file of at most `maxBytes` bytes. Anything else under the name (a
    // folder, a pipe, a device, a larger file) is Unreadable, never waited on or read on.
    virtual ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes) = 0;
    // Replaces the file with `bytes` so that a crash or a power cut at any moment leaves either
    // the old or the new file whole. Returns an empty text on success, else what failed.
    virtual std::string Replace(const std::filesystem::path& file, std::string_view bytes) = 0;
    // Renames `from` to `to`, which the caller has found free. Empty on success, else why not.
    virtual std::string Rename(const std::filesystem::path& from,
                               const std::filesystem::path& to) = 0;
    // True when anything, even a dangling link, has the name; an unreadable folder counts as
    // having it, since absence cannot be proved.
    virtual bool Exists(const std::filesystem::path& file) = 0;
    // Removes what replacements of `file` that never finished (the game was killed) left
    // behind. Returns how many were removed.
    virtual int RemoveStaleTemporaries(const std::filesystem::path& file) = 0;
};

}  // namespace host
