#pragma once
// Files in the browser's persistent storage. The folder under `kMount` is emscripten's IDBFS:
// files live in memory and a sync copies the folder's changes to IndexedDB in one transaction,
// so a killed tab leaves IndexedDB with the state of the last finished sync. Every replace
// and rename is made in memory exactly as on a POSIX disk (temporary file, then rename), then
// synced; syncs never overlap, one that is asked for during another follows it. The page sees
// the syncs' progress in Module.qvSync (running, again, done, failed, and written: replaces
// not yet in the folder).
//
// A replace reaches the folder just after the frame that asked for it, not inside it: the
// browser's file calls cost a frame a few milliseconds. Until then reads see the new bytes;
// a tab killed in between keeps the old file whole, as a crash before the rename would. A
// replace that then fails is told by the next replace.

#include <string>
#include <utility>
#include <vector>

#include "host/FileStore.h"
#include "platform/posix/PosixFileStore.h"

namespace web {

class WebFileStore final : public host::FileStore {
public:
    static constexpr const char* kMount = "/data";

    ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes) override;
    std::string Replace(const std::filesystem::path& file, std::string_view bytes) override;
    std::string Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool Exists(const std::filesystem::path& file) override;
    int RemoveStaleTemporaries(const std::filesystem::path& file) override;

private:
    static void Persist();
    // Puts the replaces asked for so far into the folder, then syncs it.
    static void WriteLater(void* self);
    void WritePending();

    posix::PosixFileStore memory_;
    // Replaces not yet in the folder, in the order asked for; one a file.
    std::vector<std::pair<std::filesystem::path, std::string>> pending_;
    bool writeAsked_ = false;
    std::string failure_;  // of the last replace put into the folder, told by the next
};

}  // namespace web
