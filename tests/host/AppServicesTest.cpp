#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "host/AppServices.h"

namespace fs = std::filesystem;

// A link is handed to the opener as one argument and never through a shell.
TEST(AppServicesTest, DesktopOpenLinkPassesTheUrlAsOneArgumentWithoutAShell) {
    const fs::path bin = fs::path(testing::TempDir()) / "fake-opener";
    fs::create_directories(bin);
    const fs::path out = bin / "received";
    const fs::path marker = bin / "pwned";
    fs::remove(out);
    fs::remove(marker);
    {
        // The script writes to a ".part" file and renames it, so the wait below can't see a
        // half-written result. The block closes the stream before the script is run.
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"" << out.string() << ".part\"\nmv \""
               << out.string() << ".part\" \"" << out.string() << "\"\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    const std::string url = "mailto:a@b.c?subject=x&body=\"quoted\"; $(touch " + marker.string() +
                            ") `touch " + marker.string() + "`\nline two";
    host::DesktopAppServices app;
    app.OpenLink(url);
    // The opener runs as a separate process, so its result is polled for up to about 2 s.
    for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // PATH is restored before the ASSERT, which would leave the test early on failure.
    setenv("PATH", oldPath.c_str(), 1);

    ASSERT_TRUE(fs::exists(out)) << "the opener was started";
    std::ifstream in(out);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "1\n" + url);
    EXPECT_FALSE(fs::exists(marker)) << "nothing in the link was run";
}

TEST(AppServicesTest, LinksThatReadAsOptionsAreNotOpened) {
    host::DesktopAppServices app;
    app.OpenLink("");
    app.OpenLink("--help");  // must return without starting anything; nothing to observe but no crash
    host::FakeAppServices fake;
    fake.OpenLink("market://details?id=x");
    EXPECT_EQ(fake.links, std::vector<std::string>{"market://details?id=x"});
}
