#include "platform/web/WebFileStore.h"

#include <emscripten/emscripten.h>

namespace web {

namespace {

// The page's loader mounted the folder and filled it from IndexedDB before the game started
// (see page/pre.js); this keeps IndexedDB following it.
EM_JS(void, SyncToIndexedDb, (), {
    var s = Module["qvSync"] || (Module["qvSync"] = {running : false, again : false, done : 0, failed : 0});
    if (s.running) {
        s.again = true;
        return;
    }
    var run = function() {
        s.running = true;
        s.again = false;
        FS.syncfs(false, function(error) {
            s.running = false;
            if (error) {
                s.failed++;
                console.warn("settings not saved to browser storage: " + error);
            } else {
                s.done++;
            }
            if (s.again) run();
        });
    };
    run();
});

// Whether replaces wait to be put into the folder: a sync is to follow.
EM_JS(void, SetWriting, (int writing), {
    var s = Module["qvSync"] || (Module["qvSync"] = {running : false, again : false, done : 0, failed : 0});
    s.writing = writing !== 0;
});


}  // namespace

host::FileStore::ReadResult WebFileStore::Read(const std::filesystem::path& file,
                                               std::size_t maxBytes) {
    for (const auto& [path, bytes] : pending_)
        if (path == file) {
            if (bytes.size() > maxBytes)
                return {ReadStatus::Unreadable, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
            return {ReadStatus::Read, bytes, {}};
        }
    return memory_.Read(file, maxBytes);
}

std::string WebFileStore::Replace(const std::filesystem::path& file, std::string_view bytes) {
    std::string failure = std::exchange(failure_, {});
    bool queued = false;
    for (auto& [path, waiting] : pending_)
        if (path == file) {
            waiting.assign(bytes);
            queued = true;
        }
    if (!queued) pending_.emplace_back(file, std::string(bytes));
    if (!writeAsked_) {
        writeAsked_ = true;
        SetWriting(1);
        // The game object lives as long as the page, and this store with it.
        emscripten_async_call(&WebFileStore::WriteLater, this, 0);
    }
    return failure;
}

void WebFileStore::WriteLater(void* self) {
    static_cast<WebFileStore*>(self)->WritePending();
}

void WebFileStore::WritePending() {
    writeAsked_ = false;
    bool written = false;
    for (const auto& [path, bytes] : pending_) {
        std::string error = memory_.Replace(path, bytes);
        written |= error.empty();
        if (!error.empty()) failure_ = std::move(error);
    }
    pending_.clear();
    if (written) Persist();
    SetWriting(0);
}

std::string WebFileStore::Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) {
    // Rare (a damaged file kept aside): what waits goes first, so the folder holds it.
    WritePending();
    std::string error = memory_.Rename(from, to);
    if (error.empty()) Persist();
    return error;
}

bool WebFileStore::Exists(const std::filesystem::path& file) {
    for (const auto& entry : pending_)
        if (entry.first == file) return true;
    return memory_.Exists(file);
}

int WebFileStore::RemoveStaleTemporaries(const std::filesystem::path& file) {
    const int removed = memory_.RemoveStaleTemporaries(file);
    if (removed > 0) Persist();
    return removed;
}

void WebFileStore::Persist() {
    SyncToIndexedDb();
}

}  // namespace web
