#pragma once
// Where the game's diagnostic log goes: every line into "quenvale.log" in the data folder
// (started afresh each run), and to the terminal only with --verbose. A fatal line always
// reaches the terminal. Lines written before the data folder is known wait for it.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace host {
class Log;
}

namespace app {

class LogOutput {
public:
    static constexpr const char* kFileName = "quenvale.log";

    LogOutput(host::Log& log, bool verbose);
    ~LogOutput();
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;

    // Starts the file in `dataDir` with the lines so far; an empty folder keeps no file.
    void Open(const std::filesystem::path& dataDir);

private:
    void Write(std::string_view line);

    host::Log& log_;
    bool verbose_;
    bool opened_ = false;
    std::vector<std::string> early_;
    std::ofstream file_;
};

}  // namespace app
