/*
 * Keeps whole files as strings in a map keyed by path, with planted faults consulted before the
 * contents. Paths are compared as written, so two spellings of one file are two entries.
 */
#include "platform/headless/MemoryFileStore.h"

namespace headless {

host::FileStore::ReadResult MemoryFileStore::Read(const std::filesystem::path& file,
                                                  std::size_t maxBytes) {
    ReadResult result;
    if (auto bad = unreadable.find(file); bad != unreadable.end()) {
        result.status = ReadStatus::Unreadable;
        result.error = bad->second;
        return result;
    }
    auto it = files.find(file);
    // A missing file is not an error: the result keeps its default status.
    if (it == files.end()) return result;
    if (it->second.size() > maxBytes) {
        result.status = ReadStatus::Unreadable;
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    result.status = ReadStatus::Read;
    result.bytes = it->second;
    return result;
}

std::string MemoryFileStore::Replace(const std::filesystem::path& file, std::string_view bytes) {
    // Counts attempts, including those that writeFailure then refuses.
    ++replaceCount;
    if (!writeFailure.empty()) return writeFailure;
    files[file] = std::string(bytes);
    return {};
}

std::string MemoryFileStore::Rename(const std::filesystem::path& from,
                                    const std::filesystem::path& to) {
    auto it = files.find(from);
    if (it == files.end()) return "no such file";
    // Inserting into a map leaves iterators valid, so `it` can still be erased afterwards.
    files[to] = std::move(it->second);
    files.erase(it);
    return {};
}

bool MemoryFileStore::Exists(const std::filesystem::path& file) {
    // A name planted as unreadable exists even without contents.
    return files.count(file) != 0 || unreadable.count(file) != 0;
}

}  // namespace headless
