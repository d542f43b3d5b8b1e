#include "app/ScriptLanguage.h"

#include <cmath>
#include <istream>

#include "app/DecimalText.h"

namespace app {
namespace {

std::optional<double> Number(std::string_view s) {
    double v = 0.0;
    if (!ParseDecimal(s, v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Parses numbers and points of one line; the first problem met is kept for the error.
class LineParser {
public:
    LineParser(const std::vector<std::string>& words, float frameTime)
        : w_(words), frameTime_(frameTime) {}

    const std::string& problem() const { return problem_; }
    size_t size() const { return w_.size(); }
    const std::string& operator[](size_t i) const { return w_[i]; }

    // "12" frames or "0.5s", from 0 up to an hour.
    std::optional<int> Duration(const std::string& word) {
        const bool seconds = !word.empty() && word.back() == 's';
        const auto v = Number(seconds ? std::string_view(word).substr(0, word.size() - 1)
                                      : std::string_view(word));
        if (!v) return std::nullopt;
        if (seconds)
            return Seconds(*v, word, [this](double s) {
                // A duration in seconds runs at least one frame.
                return std::max(1, static_cast<int>(std::ceil(s / frameTime_ - 1e-4)));
            });
        if (std::floor(*v) != *v) return std::nullopt;
        if (*v < 0.0 || *v > MaxFrames()) return OutOfRange(word);
        return static_cast<int>(*v);
    }

    // Seconds from 0 up to an hour, as whole frames (cut down, but not for the frame time's
    // own rounding: an hour is 216000 frames of 1/60 s).
    std::optional<int> Limit(const std::string& word) {
        const auto v = Number(word);
        if (!v) return std::nullopt;
        return Seconds(*v, word, [this](double s) {
            return static_cast<int>(std::floor(s / frameTime_ * (1.0 + 1e-6)));
        });
    }

    // `x y` in pixels of the script's screen, or `@Name`.
    bool Point(size_t& at, ScriptPoint& point) {
        if (at >= w_.size()) return false;
        if (w_[at].size() > 1 && w_[at][0] == '@') {
            point.name = w_[at++].substr(1);
            return true;
        }
        if (at + 1 >= w_.size()) return false;
        const auto x = Number(w_[at]), y = Number(w_[at + 1]);
        if (!x || !y) return false;
        if (*x < 0.0 || *x > ScriptLimits::kScreenWidth || *y < 0.0 ||
            *y > ScriptLimits::kScreenHeight) {
            problem_ = "point " + w_[at] + " " + w_[at + 1] + " is off the 1920 x 1080 screen";
            return false;
        }
        point.pixels = {static_cast<float>(*x), static_cast<float>(*y)};
        at += 2;
        return true;
    }

private:
    double MaxFrames() const { return std::round(ScriptLimits::kMaxSeconds / frameTime_); }

    template <typename ToFrames>
    std::optional<int> Seconds(double v, const std::string& word, ToFrames toFrames) {
        if (v < 0.0 || v > ScriptLimits::kMaxSeconds) return OutOfRange(word);
        return toFrames(v);
    }

    std::optional<int> OutOfRange(const std::string& word) {
        problem_ = word + " is out of range: a duration is 0 to 3600 seconds (0 to " +
                   std::to_string(static_cast<long long>(MaxFrames())) + " frames)";
        return std::nullopt;
    }

    const std::vector<std::string>& w_;
    float frameTime_;
    std::string problem_;
};

ScriptLine Bad(const LineParser& p, const std::string& usage) {
    return {std::nullopt, p.problem().empty() ? "bad command, expected: " + usage : p.problem()};
}

ScriptLine Pointer(LineParser& p, ScriptCommand::Verb verb, const std::string& word) {
    ScriptCommand c{verb, {}, 0, {}};
    const std::string usage = word + " <x> <y> | " + word + " @<name>";
    if (p.size() == 1 && verb == ScriptCommand::Verb::Up) return {c, {}};
    size_t at = 1;
    ScriptPoint point;
    if (!p.Point(at, point) || at != p.size()) return Bad(p, usage);
    c.points.push_back(std::move(point));
    return {c, {}};
}

ScriptLine Drag(LineParser& p) {
    const std::string usage = "drag <from> <to> [<then> ...] <frames|seconds>s";
    ScriptCommand c{ScriptCommand::Verb::Drag, {}, 0, {}};
    size_t at = 1;
    while (at + 1 < p.size()) {
        ScriptPoint point;
        if (!p.Point(at, point)) return Bad(p, usage);
        c.points.push_back(std::move(point));
    }
    if (at + 1 != p.size() || c.points.size() < 2) return Bad(p, usage);
    const auto frames = p.Duration(p[at]);
    if (!frames || *frames < 1) return Bad(p, usage);
    c.frames = *frames;
    return {c, {}};
}

ScriptLine Print(LineParser& p) {
    const std::string what = p.size() > 1 ? p[1] : "state";
    const auto named = [&](ScriptCommand::Verb verb) -> ScriptLine {
        if (p.size() != 3) return {};
        return {ScriptCommand{verb, {}, 0, p[2]}, {}};
    };
    ScriptLine line;
    if (what == "state" && p.size() <= 2)
        line = {ScriptCommand{ScriptCommand::Verb::PrintState, {}, 0, {}}, {}};
    if (what == "scene" && p.size() == 2)
        line = {ScriptCommand{ScriptCommand::Verb::PrintScene, {}, 0, {}}, {}};
    if (what == "key") line = named(ScriptCommand::Verb::PrintKey);
    if (what == "active") line = named(ScriptCommand::Verb::PrintActive);
    if (what == "position") line = named(ScriptCommand::Verb::PrintPosition);
    if (what == "text") line = named(ScriptCommand::Verb::PrintText);
    if (line.command) return line;
    return Bad(p, "print [state|scene|key <name>|active <name>|position <name>|text <name>]");
}

}  // namespace

std::optional<std::vector<std::string>> ScriptWords(std::string_view line, std::string& error) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;  // "" is an empty word
            continue;
        }
        if (!quoted && c == '#') break;
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        word += c;
        inWord = true;
    }
    if (quoted) {
        error = "a double quote is not closed";
        return std::nullopt;
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

ScriptLine ParseScriptLine(std::string_view text, float frameTime) {
    std::string error;
    const auto words = ScriptWords(text, error);
    if (!words) return {std::nullopt, error};
    if (words->empty()) return {};
    LineParser p(*words, frameTime);
    const std::string& verb = p[0];
    if (verb == "wait") {
        const auto frames = p.size() == 2 ? p.Duration(p[1]) : std::nullopt;
        if (!frames) return Bad(p, "wait <frames> | wait <seconds>s");
        return {ScriptCommand{ScriptCommand::Verb::Wait, {}, *frames, {}}, {}};
    }
    if (verb == "down") return Pointer(p, ScriptCommand::Verb::Down, verb);
    if (verb == "move") return Pointer(p, ScriptCommand::Verb::Move, verb);
    if (verb == "up") return Pointer(p, ScriptCommand::Verb::Up, verb);
    if (verb == "tap") return Pointer(p, ScriptCommand::Verb::Tap, verb);
    if (verb == "drag") return Drag(p);
    if (verb == "back") {
        if (p.size() != 1) return Bad(p, "back");
        return {ScriptCommand{ScriptCommand::Verb::Back, {}, 0, {}}, {}};
    }
    if (verb == "type") {
        std::string typed;
        for (size_t i = 1; i < p.size(); ++i) typed += (i > 1 ? " " : "") + p[i];
        return {ScriptCommand{ScriptCommand::Verb::Type, {}, 0, typed}, {}};
    }
    if (verb == "until-scene") {
        const std::string usage = "until-scene <name> [<seconds>]";
        if (p.size() < 2 || p.size() > 3) return Bad(p, usage);
        const auto frames = p.size() == 3 ? p.Limit(p[2]) : p.Limit("30");
        if (!frames) return Bad(p, usage);
        return {ScriptCommand{ScriptCommand::Verb::UntilScene, {}, *frames, p[1]}, {}};
    }
    if (verb == "expect-scene") {
        if (p.size() != 2) return Bad(p, "expect-scene <name>");
        return {ScriptCommand{ScriptCommand::Verb::ExpectScene, {}, 0, p[1]}, {}};
    }
    if (verb == "print") return Print(p);
    return Bad(p,
               "a command: wait, down, move, up, tap, drag, back, type, until-scene, print, "
               "expect-scene");
}

ScriptReader::Result ScriptReader::Next(std::string& line) {
    line.clear();
    std::streambuf* in = in_.rdbuf();
    if (!in) return Result::End;
    ++lineNumber_;
    bool any = false;
    for (;;) {
        const int c = in->sbumpc();
        if (c == std::char_traits<char>::eof()) return any ? Result::Line : Result::End;
        any = true;
        if (++bytes_ > ScriptLimits::kMaxFileBytes) return Result::FileTooBig;
        if (c == '\n') return Result::Line;
        if (line.size() >= ScriptLimits::kMaxLineBytes) return Result::LineTooLong;
        line += static_cast<char>(c);
    }
}

std::string ScriptReader::Describe(Result result) {
    switch (result) {
        case Result::LineTooLong:
            return "line longer than " + std::to_string(ScriptLimits::kMaxLineBytes) + " bytes";
        case Result::FileTooBig:
            return "script larger than " + std::to_string(ScriptLimits::kMaxFileBytes >> 20) +
                   " MB";
        case Result::Line:
        case Result::End:
            break;
    }
    return {};
}

}  // namespace app
