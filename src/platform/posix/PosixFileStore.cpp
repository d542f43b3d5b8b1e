/*
 * Reads files under a size limit and replaces them through a temporary file, reporting failures as
 * text in which empty means success. Read tells a missing file from one that is there but
 * unusable, with Exists settling the doubtful case. Replace and RemoveStaleTemporaries share one
 * naming pattern, so the second can find what an interrupted first left behind; change them
 * together.
 */
#include "platform/posix/PosixFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace posix {

namespace {

namespace fs = std::filesystem;

// Reads errno, so call it straight after the failing call, before anything else can overwrite it.
std::string Failed(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than asked; the loop goes on with the remainder.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Closes on every path out of Read.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

PosixFileStore::PosixFileStore() {
    // Past the file size limit, write then fails with an error that Replace can report, instead of
    // the signal ending the process. The setting is process-wide.
    std::signal(SIGXFSZ, SIG_IGN);
}

host::FileStore::ReadResult PosixFileStore::Read(const fs::path& file, std::size_t maxBytes) {
    ReadResult result;
    // Non-blocking, so that a pipe under the name cannot hold the game at its start; for a
    // regular file the flag changes nothing.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        // Opening a dangling link also gives ENOENT, but Exists looks at the link itself, so only
        // a truly absent name returns the default status.
        if (errno == ENOENT && !Exists(file)) return result;
        result.status = ReadStatus::Unreadable;
        result.error = errno == ENOENT ? "a link to nothing" : std::strerror(errno);
        return result;
    }
    // Assumed until the whole file is in, so the early returns below need to set just the error
    // text.
    result.status = ReadStatus::Unreadable;
    struct stat info{};
    if (::fstat(fd.get(), &info) != 0) {
        result.error = std::strerror(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = "not a regular file";
        return result;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    // Reads one byte past the limit, so a file that grew since fstat is still caught.
    std::string bytes(static_cast<size_t>(info.st_size) + 1, '\0');
    size_t have = 0;
    // For a 10-byte file the buffer holds 11: one read brings 10, the next returns 0 and ends the
    // loop. A file that grew fills the buffer, which then doubles until the end or the limit.
    while (have < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = std::strerror(errno);
            return result;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
        if (have > maxBytes) {
            result.error = "larger than " + std::to_string(maxBytes) + " bytes";
            return result;
        }
        if (have == bytes.size()) bytes.resize(bytes.size() * 2);
    }
    bytes.resize(have);
    result.status = ReadStatus::Read;
    result.bytes = std::move(bytes);
    return result;
}

// A crash at any moment leaves either the old or the new file whole: the bytes reach the disk
// under a temporary name in the same folder, the rename swaps them in, and the folder is
// synced so the rename itself survives a power cut.
std::string PosixFileStore::Replace(const fs::path& file, std::string_view bytes) {
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The same folder keeps both names on one file system, which rename requires. mkstemp
    // overwrites the six X characters in place, so temp afterwards holds the real name.
    std::string temp = (dir / (file.filename().string() + kTemporaryMark + "XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return Failed("create temporary file");
    std::string failure;
    if (!WriteAll(fd, bytes)) failure = Failed("write");
    if (failure.empty() && ::fsync(fd) != 0) failure = Failed("fsync");
    // close stands first in the condition so that it runs even after an earlier failure, whose
    // text is kept.
    if (::close(fd) != 0 && failure.empty()) failure = Failed("close");
    if (failure.empty() && std::rename(temp.c_str(), file.c_str()) != 0) failure = Failed("rename");
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        return failure;
    }
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here on the new contents are already under the final name; an error means their
    // survival of a power cut is unconfirmed, not that the old file remains.
    if (dirFd < 0) return Failed("open folder");
    if (::fsync(dirFd) != 0) failure = Failed("fsync folder");
    ::close(dirFd);
    return failure;
}

std::string PosixFileStore::Rename(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return std::strerror(errno);
    return {};
}

bool PosixFileStore::Exists(const fs::path& file) {
    std::error_code ec;
    // Links are not followed. An error other than absence, such as a forbidden folder, yields a
    // different type and so counts as existing.
    return fs::symlink_status(file, ec).type() != fs::file_type::not_found;
}

int PosixFileStore::RemoveStaleTemporaries(const fs::path& file) {
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = file.filename().string() + kTemporaryMark;
    constexpr size_t kSuffixLength = 6;  // mkstemp's XXXXXX
    int removed = 0;
    std::error_code ec;
    // A folder that cannot be opened sets ec and ends the loop at once, giving 0.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The exact length and prefix spare the file itself and names that merely begin alike.
        if (name.size() != prefix.size() + kSuffixLength || name.compare(0, prefix.size(), prefix))
            continue;
        std::error_code removeError;
        // The link's own type is checked, so symbolic links and folders with a matching name stay.
        if (it->symlink_status(removeError).type() == fs::file_type::regular &&
            fs::remove(it->path(), removeError))
            ++removed;
    }
    return removed;
}

}  // namespace posix
