#pragma once
// Files held in memory, for tests and runs that must leave nothing on disk. Faults can be
// planted: a name that cannot be read, writes that fail.

#include <map>
#include <string>

#include "host/FileStore.h"

namespace headless {

class MemoryFileStore final : public host::FileStore {
public:
    ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes) override;
    std::string Replace(const std::filesystem::path& file, std::string_view bytes) override;
    std::string Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool Exists(const std::filesystem::path& file) override;
    // A replacement here is never half done, so nothing is ever left behind.
    int RemoveStaleTemporaries(const std::filesystem::path&) override { return 0; }

    // The files, by path; tests may read and change them directly.
    std::map<std::filesystem::path, std::string> files;
    // Reading one of these names fails with the text given, whatever the name holds.
    std::map<std::filesystem::path, std::string> unreadable;
    // While not empty, every Replace fails with this text and changes nothing.
    std::string writeFailure;
    int replaceCount = 0;
};

}  // namespace headless
