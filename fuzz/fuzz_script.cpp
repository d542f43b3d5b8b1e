// Feeds arbitrary bytes to the script reader and parser, as a --script file would. Besides
// crashes and undefined behaviour it checks what the language promises: every command's
// numbers are within their limits, so nothing a script says can run for more than an hour or
// press off the screen.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/ScriptLanguage.h"

namespace {

using app::ScriptCommand;
using app::ScriptLimits;

void Check(const ScriptCommand& c) {
    constexpr int kHour = 216000;
    if (c.frames < 0 || c.frames > kHour) __builtin_trap();
    for (const app::ScriptPoint& p : c.points) {
        if (p.named()) continue;
        if (!(p.pixels.x >= 0.0f && p.pixels.x <= ScriptLimits::kScreenWidth)) __builtin_trap();
        if (!(p.pixels.y >= 0.0f && p.pixels.y <= ScriptLimits::kScreenHeight)) __builtin_trap();
    }
    if (c.verb == ScriptCommand::Verb::Drag && (c.points.size() < 2 || c.frames < 1))
        __builtin_trap();
    if (c.verb != ScriptCommand::Verb::Drag && c.points.size() > 1) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    app::ScriptReader reader(in);
    std::string line;
    while (reader.Next(line) == app::ScriptReader::Result::Line) {
        if (line.size() > ScriptLimits::kMaxLineBytes) __builtin_trap();
        const app::ScriptLine parsed = app::ParseScriptLine(line, 1.0f / 60.0f);
        if (parsed.command && !parsed.error.empty()) __builtin_trap();
        if (parsed.command) Check(*parsed.command);
    }
    return 0;
}
