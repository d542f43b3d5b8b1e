// Feeds arbitrary bytes to the settings file reader: it must never crash, hang or misbehave,
// and whatever it accepts must survive a write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "host/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, host::SettingsStore::Value, std::less<>> entries;
    if (!host::SettingsStore::Parse(text, entries)) return 0;
    std::map<std::string, host::SettingsStore::Value, std::less<>> again;
    if (!host::SettingsStore::Parse(host::SettingsStore::Serialize(entries), again) || again != entries) std::abort();
    return 0;
}
