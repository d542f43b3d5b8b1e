#pragma once
// The game's command line: its options, the usage text --help prints and the exit statuses
// every run ends with.

#include <string>
#include <vector>

namespace app {

// How a run of the game ends.
struct ExitStatus {
    static constexpr int kOk = 0;
    static constexpr int kCheckFailed = 1;    // a script's check failed
    static constexpr int kBadScriptLine = 2;  // a script line is not a command, or out of range
    static constexpr int kCannotRead = 3;     // the script cannot be read, or --record written
    static constexpr int kNoWindow = 4;       // no display, or no OpenGL 3.3
    static constexpr int kUsage = 5;          // the command line itself is wrong
};

struct CommandLine {
    bool headless = false;
    std::string script;
    std::string record;
    std::string dataDir;
    int frames = 600;
    float sceneScale = 0.0f;  // 0: the backend's choice
    bool verbose = false;
    bool help = false;
    bool version = false;
    std::string error;  // set when the command line is wrong

    // The longest --frames run: an hour at 60 frames a second.
    static constexpr int kMaxFrames = 216000;

    // Reads the arguments after the program's name.
    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
    static const char* Version();
};

}  // namespace app
