#pragma once
// The diagnostic log: plain text lines without levels. Lines go to a sink (stderr unless
// replaced); tests install a capture to read them back.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    Log();
    void Write(std::string_view line);
    // The one way out for what cannot go on: writes "fatal: <what>" and aborts.
    [[noreturn]] void Fatal(std::string_view what);
    // Replaces where lines go; an empty sink discards them.
    void SetSink(Sink sink);
    const Sink& sink() const { return sink_; }

private:
    Sink sink_;
};

// Collects every line written while it lives, then restores the previous sink.
class LogCapture {
public:
    explicit LogCapture(Log& log);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;  // some line contains text
    int Count(std::string_view line) const;      // lines exactly equal to line
    void Clear() { lines_.clear(); }

private:
    Log& log_;
    Log::Sink previous_;
    std::vector<std::string> lines_;
};

}  // namespace host
