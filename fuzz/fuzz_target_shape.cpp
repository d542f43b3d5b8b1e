// Feeds arbitrary text to the target-shape reader. Besides crashes and undefined behaviour it
// checks what the format promises: at most one record per line feed, and no record name that
// holds a line feed or a hyphen.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/TargetShape.h"
#include "host/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    host::Log log;
    log.SetSink({});
    const BeardList records = TargetShape::Read(text, "fuzz", log);

    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (records.size() > lines) __builtin_trap();
    for (const auto& record : records)
        if (record->name.find_first_of("\n-") != std::string::npos) __builtin_trap();
    return 0;
}
