// The game's command line: values out of range and options that cannot go together are
// refused with a reason; the usage text names the keys and every exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using app::CommandLine;

// Each row pairs a command line with a fragment its error must contain. The frame counts probe the
// edges: 216001 is one above the accepted maximum, 4294967295 turns into -1 if narrowed to 32
// signed bits, and 12x starts with a valid number. Ordered comparisons with nan are false, so a
// plain range check could let it pass.
TEST(CommandLine, RefusesWhatCannotRun) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--headless", "--frames", "4294967295"}, "--frames needs a whole number"},
        {{"--headless", "--frames", "216001"}, "--frames needs a whole number"},
        {{"--headless", "--frames", "-1"}, "--frames needs a whole number"},
        {{"--headless", "--frames", "12x"}, "--frames needs a whole number"},
        {{"--frames"}, "--frames needs a value"},
        {{"--scene-scale", "nan"}, "--scene-scale needs"},
        {{"--scene-scale", "1.5"}, "--scene-scale needs"},
        {{"--headless", "--record", "play.txt"}, "does not run with --headless"},
        {{"--script", "a.txt", "--record", "b.txt"}, "do not run together"},
        {{"--fly"}, "unknown option --fly"},
    };
    for (const Case& c : cases) {
        const CommandLine o = CommandLine::Parse(c.args);
        // An accepted command line leaves error empty, so the search finds nothing and the row
        // fails.
        EXPECT_NE(o.error.find(c.says), std::string::npos) << c.args[0] << ": " << o.error;
    }
}

TEST(CommandLine, AScriptRunsInTheWindowAsWellAsHeadless) {
    const CommandLine windowed = CommandLine::Parse({"--script", "replay.txt"});
    EXPECT_TRUE(windowed.error.empty()) << windowed.error;
    EXPECT_FALSE(windowed.headless);
    EXPECT_EQ(windowed.script, "replay.txt");

    // The largest count allowed, one below the refused 216001.
    const CommandLine frames = CommandLine::Parse({"--headless", "--frames", "216000"});
    EXPECT_TRUE(frames.error.empty()) << frames.error;
    EXPECT_EQ(frames.frames, 216000);
}

TEST(CommandLine, TheUsageNamesTheKeysAndEveryExitStatus) {
    const std::string usage = CommandLine::Usage();
    for (const char* word : {"F11", "Escape", "--version", "exit status"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    // The line break and the spaces around the number make it head its own line, so a digit
    // elsewhere in the text does not count.
    for (int status :
         {app::ExitStatus::kOk, app::ExitStatus::kCheckFailed, app::ExitStatus::kBadScriptLine,
          app::ExitStatus::kCannotRead, app::ExitStatus::kNoWindow, app::ExitStatus::kUsage})
        EXPECT_NE(usage.find("\n  " + std::to_string(status) + "  "), std::string::npos) << status;
    // Searching back from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(std::string(CommandLine::Version()).rfind("quenvale ", 0), 0u);
}

}  // namespace
