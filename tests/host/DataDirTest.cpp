/*
 * Checks how ResolveDataDir chooses and creates the data folder: an explicit path first, then
 * XDG_DATA_HOME, then HOME, and an empty path with one log line when none works. Each test builds
 * its paths in a TempFolder, sets the variables through ScopedEnv and reads the messages through a
 * LogCapture attached to the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/DataDir.h"
#include "host/Log.h"
#include "host/ScopedEnv.h"
#include "host/TempFolder.h"

using namespace host;
namespace fs = std::filesystem;

namespace {

class DataDirTest : public ::testing::Test {
protected:
    Log log;
    LogCapture capture{log};
    TempFolder folder;
};

}  // namespace

TEST_F(DataDirTest, OverrideWinsAndIsCreated) {
    // Set to a usable folder so that the override has something to beat; the last check shows this
    // one is not even created.
    ScopedEnv xdg("XDG_DATA_HOME", (folder / "xdg").c_str());
    const fs::path wanted = folder / "given" / "deeper";
    EXPECT_EQ(ResolveDataDir(wanted, log), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_FALSE(fs::exists(folder / "xdg"));
}

TEST_F(DataDirTest, XdgDataHomeThenHome) {
    ScopedEnv home("HOME", (folder / "home").c_str());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (folder / "xdg").c_str());
        EXPECT_EQ(ResolveDataDir({}, log), folder / "xdg" / "quenvale");
        EXPECT_TRUE(fs::is_directory(folder / "xdg" / "quenvale"));
    }
    // Unset, empty and relative XDG_DATA_HOME all fall back to HOME.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/share"}) {
        // A null value leaves the variable unset, unlike the empty string.
        ScopedEnv xdg("XDG_DATA_HOME", value);
        EXPECT_EQ(ResolveDataDir({}, log), folder / "home" / ".local" / "share" / "quenvale");
    }
    EXPECT_TRUE(fs::is_directory(folder / "home" / ".local" / "share" / "quenvale"));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(DataDirTest, NoUsableFolderGivesEmptyPathAndALogLine) {
    ScopedEnv home("HOME", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_TRUE(ResolveDataDir({}, log).empty());
    EXPECT_EQ(capture.lines().size(), 1u);

    // A file where the folder should be.
    const fs::path blocker = folder / "blocker";
    TempFolder::Write(blocker, "x");
    capture.Clear();
    // A directory cannot be created below a regular file, so this fails even though a path was
    // given, and the log line has to name that path.
    EXPECT_TRUE(ResolveDataDir(blocker / "data", log).empty());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find((blocker / "data").string()), std::string::npos);
}
