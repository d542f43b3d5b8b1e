// The settings file format, both ways round:
// - any bytes either fail to parse, or parse into entries that serialize and parse back to the
//   same entries and the same text;
// - the same bytes read as a list of entries serialize into a file that parses back to them
//   (a file checked by its checksum is hard to reach by mutating bytes alone).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "host/SettingsStore.h"

namespace {

using host::SettingsStore;

void CheckRoundTrip(const SettingsStore::Entries& entries) {
    const std::string serialized = SettingsStore::Serialize(entries);
    SettingsStore::Entries back;
    if (!SettingsStore::Parse(serialized, back)) std::abort();
    if (!SettingsStore::SameEntries(entries, back)) std::abort();
    if (SettingsStore::Serialize(back) != serialized) std::abort();
}

SettingsStore::Entries EntriesFrom(FuzzedDataProvider& bytes) {
    SettingsStore::Entries entries;
    while (bytes.remaining_bytes() > 0) {
        std::string key = bytes.ConsumeRandomLengthString(64);
        switch (bytes.ConsumeIntegralInRange(0, 2)) {
            case 0:
                entries[std::move(key)] = bytes.ConsumeIntegral<int>();
                break;
            case 1: {
                // Any bit pattern, NaN payloads and denormals included.
                const auto bits = bytes.ConsumeIntegral<std::uint32_t>();
                float value = 0;
                std::memcpy(&value, &bits, sizeof value);
                entries[std::move(key)] = value;
                break;
            }
            default:
                entries[std::move(key)] = bytes.ConsumeRandomLengthString(256);
                break;
        }
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SettingsStore::Entries parsed;
    if (SettingsStore::Parse(text, parsed)) CheckRoundTrip(parsed);

    FuzzedDataProvider bytes(data, size);
    CheckRoundTrip(EntriesFrom(bytes));
    return 0;
}
