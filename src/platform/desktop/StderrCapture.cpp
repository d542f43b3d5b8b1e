/*
 * Points descriptor 2 at a temporary file and later reads that file back as lines. A non-null
 * file_ marks a running capture, so a second Finish, including the destructor's, returns nothing.
 */
#include "platform/desktop/StderrCapture.h"

#include <unistd.h>

namespace desktop {

StderrCapture::StderrCapture() {
    // Text buffered earlier still belongs to the real standard error.
    std::fflush(stderr);
    file_ = std::tmpfile();
    if (!file_) return;
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(fileno(file_), STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        saved_ = -1;
        std::fclose(file_);
        file_ = nullptr;
    }
}

StderrCapture::~StderrCapture() {
    Finish();
}

std::vector<std::string> StderrCapture::Finish() {
    std::vector<std::string> lines;
    if (!file_) return lines;
    // Must precede the restore, or buffered text would miss the file.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    std::rewind(file_);
    std::string line;
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    std::fclose(file_);
    file_ = nullptr;
    return lines;
}

}  // namespace desktop
