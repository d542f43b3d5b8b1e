// A script is outside input: every number is checked, durations and sizes are bounded, and
// comments and quotes split a line as the documentation says.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ScriptLanguage.h"

namespace {

using app::ParseScriptLine;
using app::ScriptCommand;
using app::ScriptReader;
using Verb = ScriptCommand::Verb;

// Every case parses at 60 frames a second, so seconds turn into frames by 60: 0.5s is 30 frames
// and 3600s is 216000.
constexpr float kFrame = 1.0f / 60.0f;

// Each line must give no command and an error containing the expected part. The suffix s marks
// seconds; a bare number after wait is a frame count and must be whole, so 1.5 is a bad command
// while 1.5s would be read as a time. 216001 is one frame above the limit of 3600 x 60. Spellings
// of infinity and not-a-number are refused as bad commands before any range applies.
TEST(ScriptLanguage, RefusesNumbersOutOfRangeWithAMessageSayingWhy) {
    struct Case {
        const char* line;
        const char* says;  // part of the error
    } cases[] = {
        {"wait 1e10", "out of range"},
        {"wait infs", "bad command"},
        {"wait nans", "bad command"},
        {"wait inf", "bad command"},
        {"wait -5s", "out of range"},
        {"wait -1", "out of range"},
        {"wait 1000000000", "out of range"},
        {"wait 216001", "out of range"},
        {"wait 3600.5s", "out of range"},
        {"wait 1.5", "bad command"},
        {"until-scene MainMenu nan", "bad command"},
        {"until-scene MainMenu -1", "out of range"},
        {"until-scene MainMenu 1e9", "out of range"},
        {"drag 0 0 10 10 1e30s", "out of range"},
        {"drag 0 0 10 10 0", "bad command"},
        {"tap 99999 -5", "off the 1920 x 1080 screen"},
        {"tap 1921 10", "off the 1920 x 1080 screen"},
        {"down 10 nan", "bad command"},
        {"drag 0 0 5000 10 1s", "off the 1920 x 1080 screen"},
        {"tap 10", "bad command"},
        {"tap 10 20 30", "bad command"},
        {"back now", "bad command"},
        {"until-scene \"Task Complete", "not closed"},
    };
    for (const Case& c : cases) {
        const app::ScriptLine line = ParseScriptLine(c.line, kFrame);
        // The command is empty on failure, and the text in error is the only explanation, so both
        // are checked.
        EXPECT_FALSE(line.command) << c.line;
        EXPECT_NE(line.error.find(c.says), std::string::npos) << c.line << ": " << line.error;
    }
}

// The limits themselves are accepted. A plain 0 waits no frames, but 0s still takes one. The
// number after until-scene is in seconds without a suffix, so 3600 becomes 216000 frames, and
// leaving it out gives 1800 frames, which is 30 seconds.
TEST(ScriptLanguage, ReadsTheLargestValuesItAllows) {
    struct Case {
        const char* line;
        Verb verb;
        int frames;
    } cases[] = {
        {"wait 216000", Verb::Wait, 216000},
        {"wait 3600s", Verb::Wait, 216000},
        {"wait 0", Verb::Wait, 0},
        {"wait 0s", Verb::Wait, 1},
        {"wait 0.5s", Verb::Wait, 30},
        {"until-scene MainMenu 3600", Verb::UntilScene, 216000},
        {"until-scene MainMenu", Verb::UntilScene, 1800},
        {"drag 0 0 1920 1080 3600s", Verb::Drag, 216000},
    };
    for (const Case& c : cases) {
        const app::ScriptLine line = ParseScriptLine(c.line, kFrame);
        // This must be an ASSERT: the lines below dereference the command, which is empty when
        // parsing fails.
        ASSERT_TRUE(line.command) << c.line << ": " << line.error;
        EXPECT_EQ(line.command->verb, c.verb) << c.line;
        EXPECT_EQ(line.command->frames, c.frames) << c.line;
    }
}

// A hash inside quotes belongs to the name, and one straight after a closing quote starts a
// comment even with no blank between. The tap case expects an empty name, so its @ target is not
// reported there.
TEST(ScriptLanguage, ACommentEndsTheLineOutsideQuotesOnly) {
    struct Case {
        const char* line;
        Verb verb;
        const char* name;
    } cases[] = {
        {"until-scene \"Task Complete\" # wait for the results", Verb::UntilScene, "Task Complete"},
        {"expect-scene \"Task Complete\"# no blank before it", Verb::ExpectScene, "Task Complete"},
        {"print text \"#1\" # a name holding a hash", Verb::PrintText, "#1"},
        {"tap @NextButton # \"quoted\" in the comment", Verb::Tap, ""},
    };
    for (const Case& c : cases) {
        const app::ScriptLine line = ParseScriptLine(c.line, kFrame);
        ASSERT_TRUE(line.command) << c.line << ": " << line.error;
        EXPECT_EQ(line.command->verb, c.verb) << c.line;
        EXPECT_EQ(line.command->name, c.name) << c.line;
    }
    // A line holding only a comment gives neither command nor error, so a caller has to look at
    // both to tell it from a bad line. Its unmatched quote must not count as one left open.
    EXPECT_FALSE(ParseScriptLine("  # only a comment \"with a quote", kFrame).command);
    EXPECT_TRUE(ParseScriptLine("  # only a comment \"with a quote", kFrame).error.empty());
}

TEST(ScriptLanguage, TheReaderStopsAtALineOrAFileTooLong) {
    // A script without line breaks (/dev/zero) is refused after one line's worth of bytes.
    std::istringstream endless(std::string(app::ScriptLimits::kMaxLineBytes + 1, '\0'));
    ScriptReader reader(endless);
    std::string line;
    // One byte over the line limit with no line break is enough for the refusal, and the line
    // still counts as number 1.
    EXPECT_EQ(reader.Next(line), ScriptReader::Result::LineTooLong);
    EXPECT_EQ(reader.lineNumber(), 1);
    EXPECT_LE(endless.tellg(), static_cast<std::streamoff>(app::ScriptLimits::kMaxLineBytes + 1));

    // Each line here is empty and so within the line limit; only the running total of bytes can
    // stop the reader.
    std::istringstream blank(std::string(app::ScriptLimits::kMaxFileBytes + 1, '\n'));
    ScriptReader big(blank);
    // Starting from Line lets the loop run; it then ends on the first result of any other kind.
    ScriptReader::Result r = ScriptReader::Result::Line;
    while (r == ScriptReader::Result::Line) r = big.Next(line);
    EXPECT_EQ(r, ScriptReader::Result::FileTooBig);

    std::istringstream two("wait 1\nback");  // the last line needs no line break
    ScriptReader ok(two);
    EXPECT_EQ(ok.Next(line), ScriptReader::Result::Line);
    EXPECT_EQ(ok.Next(line), ScriptReader::Result::Line);
    EXPECT_EQ(line, "back");
    // End comes only on the call after the last line, never together with it.
    EXPECT_EQ(ok.Next(line), ScriptReader::Result::End);
}

}  // namespace
