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


}  // namespace

host::FileStore::ReadResult WebFileStore::Read(const std::filesystem::path& file,
                                               std::size_t maxBytes) {
    return memory_.Read(file, maxBytes);
}

std::string WebFileStore::Replace(const std::filesystem::path& file, std::string_view bytes) {
    std::string error = memory_.Replace(file, bytes);
    if (error.empty()) Persist();
    return error;
}

std::string WebFileStore::Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) {
    std::string error = memory_.Rename(from, to);
    if (error.empty()) Persist();
    return error;
}

bool WebFileStore::Exists(const std::filesystem::path& file) {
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
