/*
 * Turns the argument list into one CommandLine record and holds the fixed texts for usage and
 * version. Parse walks the arguments once, left to right, storing each option and checking numbers
 * as it meets them, then tests the combinations that cannot run together. Problems are reported
 * through the error field rather than by exception, and the first one found is the one kept, so a
 * caller must look at error before relying on the other fields.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "app/DecimalText.h"
#include "app/ScriptRunner.h"

namespace app {

// Ties the two sets of numbers together, so a runner's result means the same as an exit status;
// changing one side alone stops the build.
static_assert(ExitStatus::kOk == ScriptRunner::kPassed &&
              ExitStatus::kCheckFailed == ScriptRunner::kCheckFailed &&
              ExitStatus::kBadScriptLine == ScriptRunner::kBadLine);

namespace {

// The limits, defaults and statuses here are plain text, so a change to kMaxFrames, the default
// frames or ExitStatus must be repeated by hand.
const char* const kUsage =
    "usage: quenvale [--data-dir DIR] [--record FILE] [--script FILE] [--scene-scale S]\n"
    "                [--verbose]\n"
    "       quenvale --headless [--script FILE | --frames N] [--data-dir DIR] [--verbose]\n"
    "       quenvale --help | --version\n"
    "\n"
    "  --headless      run without a window on a fixed 1/60 s clock (no sound)\n"
    "  --script FILE   play FILE against the game and print its state as JSON lines, headless\n"
    "                  or in the window (the language is in docs/scripting.md)\n"
    "  --frames N      headless without a script: run N frames (0 to 216000), then print the\n"
    "                  state (default 600)\n"
    "  --record FILE   in a window: write what you do as a script for --script\n"
    "  --data-dir DIR  where progress is kept (default $XDG_DATA_HOME/quenvale)\n"
    "  --verbose       also print the game's diagnostic log here; it is always written to\n"
    "                  quenvale.log in the data folder\n"
    "  --scene-scale S in a window: draw the 3D scene at S (0 < S <= 1) of the window's\n"
    "                  resolution (default: full, or as much as keeps 60 frames a second\n"
    "                  when the GL draws in software)\n"
    "\n"
    "keys in the window: the mouse is the finger, Escape is the device's back key,\n"
    "F11 switches full screen\n"
    "\n"
    "exit status:\n"
    "  0  the game was closed, or the script ran to its end\n"
    "  1  a check of the script failed (until-scene, expect-scene, an @name not on screen)\n"
    "  2  a line of the script is not a command or has a number out of range\n"
    "  3  the script cannot be read (missing, a folder, unreadable) or --record cannot write\n"
    "  4  no window could be opened (no display, or no OpenGL 3.3)\n"
    "  5  the command line is wrong\n";

// The end check refuses trailing characters: "12x" stops after 12 and fails, though v has already
// been set. Overflow fails through error.
bool WholeNumber(const std::string& text, long long& v) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Narrowing can turn a large double into an infinite float, hence the finite check after the cast.
bool Fraction(const std::string& text, float& v) {
    double d = 0.0;
    if (!ParseDecimal(text, d)) return false;
    v = static_cast<float>(d);
    return std::isfinite(v);
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine o;
    for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        std::string value;
        // Moves i past the value so the loop does not read it as an option. Whatever follows is
        // taken, so "--script --headless" names a file called --headless.
        const auto takeValue = [&] {
            if (i + 1 >= args.size()) {
                o.error = a + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (takeValue()) o.script = value;
        } else if (a == "--record") {
            if (takeValue()) o.record = value;
        } else if (a == "--data-dir") {
            if (takeValue()) o.dataDir = value;
        } else if (a == "--frames") {
            long long n = 0;
            if (!takeValue()) break;
            // The range is tested while n is still a long long; narrowed first, 4294967297 could
            // pass as 1.
            if (!WholeNumber(value, n) || n < 0 || n > kMaxFrames)
                o.error = "--frames needs a whole number from 0 to 216000 (an hour), not " + value;
            else
                o.frames = static_cast<int>(n);
        } else if (a == "--scene-scale") {
            float s = 0.0f;
            if (!takeValue()) break;
            // Zero is refused because it stands for the backend's choice. A tiny positive number
            // that narrows to 0 is refused too.
            if (!Fraction(value, s) || !(s > 0.0f && s <= 1.0f))
                o.error = "--scene-scale needs a number above 0 and at most 1, not " + value;
            else
                o.sceneScale = s;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            o.error = "unknown option " + a;
        }
    }
    // Tested after the loop so that the order of the options does not matter.
    if (o.error.empty() && o.headless && !o.record.empty())
        o.error = "--record writes what you do in a window; it does not run with --headless";
    if (o.error.empty() && !o.script.empty() && !o.record.empty())
        o.error = "--record and --script do not run together: a script's input is its own";
    return o;
}

const char* CommandLine::Usage() {
    return kUsage;
}

const char* CommandLine::Version() {
    // QV_VERSION has to be a string literal, since the two are joined at compile time.
    return "quenvale " QV_VERSION;
}

}  // namespace app
