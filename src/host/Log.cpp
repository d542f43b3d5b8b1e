/*
 * Passes each line to the current sink and lets a capture stand in for that sink while it lives.
 * Captures may nest if they end in reverse order, since each puts back the sink it found.
 */
#include "host/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace host {

Log::Log()
    : sink_([](std::string_view line) {
          std::fwrite(line.data(), 1, line.size(), stderr);
          std::fputc('\n', stderr);
      }) {}

void Log::Write(std::string_view line) {
    if (sink_) sink_(line);
}

void Log::Fatal(std::string_view what) {
    Write("fatal: " + std::string(what));
    std::abort();
}

void Log::SetSink(Sink sink) { sink_ = std::move(sink); }

LogCapture::LogCapture(Log& log) : log_(log), previous_(log.sink()) {
    // The sink captures this, so the capture must stay at one address while installed.
    log_.SetSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { log_.SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view line) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l == line) ++n;
    return n;
}

}  // namespace host
