#pragma once
// Files on a POSIX file system, replaced by writing a temporary file beside them, syncing it
// and renaming it over the old one.

#include "host/FileStore.h"

namespace posix {

class PosixFileStore final : public host::FileStore {
public:
    // Ignores SIGXFSZ for the process: under a file-size limit a write past it would otherwise
    // kill the game; ignored, the write fails with EFBIG and is reported like any other.
    PosixFileStore();

    ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes) override;
    std::string Replace(const std::filesystem::path& file, std::string_view bytes) override;
    std::string Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool Exists(const std::filesystem::path& file) override;
    int RemoveStaleTemporaries(const std::filesystem::path& file) override;

    // The temporary files Replace makes are named "<file name><kTemporaryMark>XXXXXX".
    static constexpr const char* kTemporaryMark = ".tmp-";
};

}  // namespace posix
