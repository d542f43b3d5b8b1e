// Feeds arbitrary argument lists (bytes split at NUL) to the game's command line. Besides
// crashes and undefined behaviour it checks that whatever is accepted can run: frames within
// an hour, a scene scale within (0, 1], and no recording without a window.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const app::CommandLine o = app::CommandLine::Parse(args);
    if (!o.error.empty()) return 0;
    if (o.frames < 0 || o.frames > app::CommandLine::kMaxFrames) __builtin_trap();
    if (!(o.sceneScale == 0.0f || (o.sceneScale > 0.0f && o.sceneScale <= 1.0f))) __builtin_trap();
    if (o.headless && !o.record.empty()) __builtin_trap();
    return 0;
}
