/*
 * Makes DISPLAY name an X server, launching Xvfb when the variable is unset or empty. The
 * constructor decides, Start launches the server and learns its display number through a pipe, and
 * the destructor stops only a server whose process id is held in server_.
 */
#include "platform/desktop/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace desktop_test {

XvfbDisplay::XvfbDisplay() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const char* display = std::getenv("DISPLAY");
    ready_ = (display && *display) || Start();
}

XvfbDisplay::~XvfbDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    int status = 0;
    // Collects the exited child so that it does not stay behind as a zombie.
    waitpid(server_, &status, 0);
    unsetenv("DISPLAY");
}

bool XvfbDisplay::Start() {
    int fds[2];
    if (pipe(fds) != 0) {
        problem_ = "no pipe for Xvfb";
        return false;
    }
    // Xvfb picks a free display number itself and writes it to the pipe once it accepts
    // connections.
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb",         "-displayfd", fd,    "-screen", "0",
                                     "1280x1024x24", "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must stay unchanged until the spawn call
    // returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end still open, an Xvfb that exits early would cause no end of
    // file, and the read loop would sit out its timeout.
    close(fds[1]);
    if (rc != 0) {
        server_ = -1;
        close(fds[0]);
        problem_ = "DISPLAY is not set and Xvfb could not be started (install xvfb)";
        return false;
    }
    std::string number;
    // The 15 second limit applies to each byte, not to the whole number.
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        problem_ = "Xvfb started but gave no display number";
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        server_ = -1;
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

}  // namespace desktop_test
