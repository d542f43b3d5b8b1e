#include "app/LogOutput.h"

#include <iostream>

#include "host/Log.h"

namespace app {

LogOutput::LogOutput(host::Log& log, bool verbose) : log_(log), verbose_(verbose) {
    log_.SetSink([this](std::string_view line) { Write(line); });
}

LogOutput::~LogOutput() {
    // What the world writes while it is taken down follows the same rule, without the file.
    log_.SetSink([verbose = verbose_](std::string_view line) {
        if (verbose || line.rfind("fatal: ", 0) == 0) std::cerr << line << std::endl;
    });
}

void LogOutput::Open(const std::filesystem::path& dataDir) {
    opened_ = true;
    if (!dataDir.empty()) file_.open(dataDir / kFileName, std::ios::trunc);
    for (const std::string& line : early_)
        if (file_) file_ << line << "\n";
    early_.clear();
    if (file_) file_.flush();
}

void LogOutput::Write(std::string_view line) {
    if (verbose_ || line.rfind("fatal: ", 0) == 0) std::cerr << line << std::endl;
    if (!opened_) {
        early_.emplace_back(line);
        return;
    }
    // Each line is on disk at once: a game that is killed or aborts leaves its whole log.
    if (file_) file_ << line << std::endl;
}

}  // namespace app
