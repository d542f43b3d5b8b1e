// The POSIX file store on a real folder: what stands under a save's name decides whether it is
// read, and a replacement never leaves half a file, even under a file-size limit.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/TempFolder.h"
#include "platform/posix/PosixFileStore.h"

namespace fs = std::filesystem;
using posix::PosixFileStore;
using Status = host::FileStore::ReadStatus;

namespace {

constexpr std::size_t kLimit = 1u << 20;

// A read that blocks would hang the test run; the alarm ends the process instead, which
// fails the test.
class ScopedAlarm {
public:
    explicit ScopedAlarm(unsigned seconds) { ::alarm(seconds); }
    ~ScopedAlarm() { ::alarm(0); }
};

class PosixFileStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder / "settings.txt";
    PosixFileStore store;
};

// Run in a child process: the limit and the signal's disposition are the process's own.
// Exits 0 when the write failed and left the old file as it was.
[[noreturn]] void ReplaceUnderAFileSizeLimit(const fs::path& file) {
    // As a fresh game starts: the store alone must change the signal's default.
    std::signal(SIGXFSZ, SIG_DFL);
    PosixFileStore limited;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 4096;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
    const std::string failure = limited.Replace(file, std::string(64 * 1024, 'n'));
    std::fprintf(stderr, "[%s]\n", failure.c_str());
    std::_Exit(!failure.empty() && TempFolder::Read(file) == "old" ? 0 : 1);
}

}  // namespace

TEST_F(PosixFileStoreTest, ReadsOnlyARegularFileOfBoundedSize) {
    EXPECT_EQ(store.Read(file, kLimit).status, Status::Missing);
    EXPECT_FALSE(store.Exists(file));

    TempFolder::Write(file, "abc");
    auto read = store.Read(file, kLimit);
    EXPECT_EQ(read.status, Status::Read);
    EXPECT_EQ(read.bytes, "abc");

    // A link to a regular file is followed.
    fs::create_symlink(file, folder / "link");
    EXPECT_EQ(store.Read(folder / "link", kLimit).bytes, "abc");

    // Exactly at the limit is fine, one byte over is not.
    TempFolder::Write(file, std::string(kLimit, 'x'));
    EXPECT_EQ(store.Read(file, kLimit).status, Status::Read);
    TempFolder::Write(file, std::string(kLimit + 1, 'x'));
    read = store.Read(file, kLimit);
    EXPECT_EQ(read.status, Status::Unreadable);
    EXPECT_NE(read.error.find("larger than"), std::string::npos) << read.error;
}

TEST_F(PosixFileStoreTest, WhatIsNotARegularFileIsUnreadableAndNeverWaitedOn) {
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero");
    fs::create_directory(folder / "folder");
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    const ScopedAlarm guard(20);
    for (const char* name : {"fifo", "zero", "folder", "dangling"}) {
        SCOPED_TRACE(name);
        const auto read = store.Read(folder / name, kLimit);
        EXPECT_EQ(read.status, Status::Unreadable);
        EXPECT_TRUE(read.bytes.empty());
        EXPECT_FALSE(read.error.empty());
        EXPECT_TRUE(store.Exists(folder / name));
    }
}

TEST_F(PosixFileStoreTest, ReplaceSwapsInTheWholeFileAndLeavesNothingBehind) {
    TempFolder::Write(file, "old");
    EXPECT_EQ(store.Replace(file, "new bytes"), "");
    EXPECT_EQ(TempFolder::Read(file), "new bytes");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 1);

    const std::string failure = store.Replace(folder / "no-folder" / "settings.txt", "x");
    EXPECT_NE(failure.find("create temporary file"), std::string::npos) << failure;
}

// Under `ulimit -f` a write past the limit raises SIGXFSZ, whose default ends the process.
// The store must turn it into a failed write that leaves the old file whole.
TEST_F(PosixFileStoreTest, AFileSizeLimitFailsTheWriteInsteadOfKillingTheGame) {
    TempFolder::Write(file, "old");
    EXPECT_EXIT(ReplaceUnderAFileSizeLimit(file), testing::ExitedWithCode(0),
                "write: File too large");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file is removed";
}
