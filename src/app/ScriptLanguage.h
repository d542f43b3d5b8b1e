#pragma once
// The automation language read from outside: a script file is untrusted input, so its reader
// bounds line and file sizes and the parser turns each line into a command whose numbers are
// all checked (finite, on the screen, durations of at most an hour), or into an error that
// says what is wrong. The language is described in docs/scripting.md.

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Math.h"

namespace app {

struct ScriptLimits {
    // Scripts speak in pixels of this screen, whatever the real screen's size.
    static constexpr float kScreenWidth = 1920.0f;
    static constexpr float kScreenHeight = 1080.0f;
    // The longest wait, drag or scene wait, in seconds of game time.
    static constexpr float kMaxSeconds = 3600.0f;
    static constexpr std::size_t kMaxLineBytes = 4096;
    // An hour of recorded play is a few megabytes.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
};

struct ScriptPoint {
    std::string name;  // `@Name`: found on screen when the command runs
    host::Vec2 pixels{0.0f};
    bool named() const { return !name.empty(); }
};

struct ScriptCommand {
    enum class Verb {
        Wait,
        Down,
        Move,
        Up,
        Tap,
        Drag,
        Back,
        Type,
        UntilScene,
        ExpectScene,
        PrintState,
        PrintScene,
        PrintKey,
        PrintActive,
        PrintPosition,
        PrintText,
    };
    Verb verb = Verb::Wait;
    std::vector<ScriptPoint> points;  // none or one for the pointer commands, two or more for drag
    int frames = 0;                   // wait, drag, until-scene's limit
    std::string name;                 // scene, key or object name; typed text
};

// A line is blank (nothing to run), a command, or an error saying why it is not one.
struct ScriptLine {
    std::optional<ScriptCommand> command;
    std::string error;
};

// Splits a line into words: blanks separate them, double quotes keep blanks and `#` inside a
// word, and an unquoted `#` starts a comment. Nothing, with `error` set, for an open quote.
std::optional<std::vector<std::string>> ScriptWords(std::string_view line, std::string& error);

// Parses one line for a game that runs frames of `frameTime` seconds.
ScriptLine ParseScriptLine(std::string_view line, float frameTime);

// Reads a script line by line within the size limits.
class ScriptReader {
public:
    enum class Result { Line, End, LineTooLong, FileTooBig };

    explicit ScriptReader(std::istream& in) : in_(in) {}
    Result Next(std::string& line);
    // The number of the line Next last returned (1-based).
    int lineNumber() const { return lineNumber_; }
    // What went wrong, for a result past the limits.
    static std::string Describe(Result result);

private:
    std::istream& in_;
    int lineNumber_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace app
