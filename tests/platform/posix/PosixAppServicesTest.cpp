/*
 * Checks the app services against real child processes, environment variables and clocks, and
 * against made-up data where the machine would otherwise decide the result. The link tests place a
 * shell script named xdg-open on PATH, let OpenLink start it and read back the file it wrote. The
 * other tests cover the choice of locale, the supported schemes, network reachability over a
 * hand-linked interface list, and local time held between two clock readings.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/Log.h"
#include "platform/posix/PosixAppServices.h"
#include "host/ScopedEnv.h"
#include "host/TempFolder.h"

using namespace host;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Puts a fake xdg-open first and alone on PATH. The fake writes its argument count and first
// argument to `out`, after running `before` (shell text) first.
class OpenLinkTest : public ::testing::Test {
protected:
    // The script writes no newline after the argument, so a link that arrives whole reads back as
    // "1\n" plus the link. Since `before` runs first, an "exit 3" there ends the script with
    // nothing recorded. A test may call this again to give the next link a different script.
    void InstallFakeOpener(const std::string& before = "") {
        const fs::path script = folder / "bin" / "xdg-open";
        TempFolder::Write(script, "#!/bin/sh\n" + before + "\nprintf '%s\\n%s' \"$#\" \"$1\" > '" +
                                      out.string() + "'\n");
        fs::permissions(script, fs::perms::owner_all);
    }
    // Blocks until the opener exits; the test process has no other children.
    static void WaitForChild() {
        int status = 0;
        ASSERT_GT(waitpid(-1, &status, 0), 0) << std::strerror(errno);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // True while a child runs or has finished without being reaped. WNOHANG keeps the check from
    // blocking, but a finished child is reaped by it, so a later WaitForChild would no longer find
    // that one.
    static bool HasChild() {
        errno = 0;
        return !(waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD);
    }

    // Declared ahead of out and path because both are built from it, and members are initialised
    // in declaration order.
    TempFolder folder;
    fs::path out = folder / "received";
    ScopedEnv path{"PATH", (folder / "bin").c_str()};
    posix::PosixAppServices services;
};

}  // namespace

TEST_F(OpenLinkTest, UrlReachesTheOpenerAsOneArgumentWithoutAShell) {
    InstallFakeOpener();
    // PATH holds only the fake's folder, so touch is given by its full path; a bare name would not
    // be found, and the markers would be missing even if a shell had run the text.
    const std::string touch = "/usr/bin/touch " + (folder / "pwned").string();
    // Each marker stands for one shell construct: the plain name follows a semicolon, 1 sits in $(
    // ), 2 in backquotes, 3 after a newline and 4 after a pipe. A marker that exists therefore
    // tells which one was interpreted.
    const std::string url = "https://example.com/a b?q='x'&r=\"y\";" + touch + ";$(" + touch +
                            "1)`" + touch + "2`\n" + touch + "3 | " + touch + "4 > c\\d $HOME *";
    services.OpenLink(url);
    WaitForChild();
    EXPECT_EQ(TempFolder::Read(out), "1\n" + url);
    for (const char* marker : {"pwned", "pwned1", "pwned2", "pwned3", "pwned4"})
        EXPECT_FALSE(fs::exists(folder / marker)) << marker;
}

TEST_F(OpenLinkTest, OptionLikeEmptyOrNulLinksStartNothing) {
    InstallFakeOpener();
    for (const std::string& url : {""s, "-h"s, "--help"s, "https://a\0--help"s}) {
        services.OpenLink(url);
        EXPECT_FALSE(HasChild()) << url;
    }
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(OpenLinkTest, ReturnsWhileTheOpenerRuns) {
    // The opener waits on a pipe the test only feeds after OpenLink returned; a blocking
    // OpenLink would never return, so the alarm ends the test instead of hanging it.
    const fs::path gate = folder / "gate";
    ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
    InstallFakeOpener("read go < '" + gate.string() + "'");
    alarm(60);
    services.OpenLink("https://example.com/");
    EXPECT_TRUE(HasChild());
    EXPECT_FALSE(fs::exists(out));
    // Opening a FIFO for writing waits until a reader has it open, so this line meets the script
    // at its `read`, and the record can only appear afterwards.
    std::ofstream(gate) << "go\n";
    WaitForChild();
    alarm(0);
    EXPECT_EQ(TempFolder::Read(out), "1\nhttps://example.com/");
}

TEST_F(OpenLinkTest, FinishedOpenersAreReapedByTheNextLink) {
    InstallFakeOpener();
    services.OpenLink("https://example.com/1");
    // Wait for the first opener to finish but leave it unreaped.
    siginfo_t info{};
    ASSERT_EQ(waitid(P_ALL, 0, &info, WEXITED | WNOWAIT), 0);
    const pid_t first = info.si_pid;
    services.OpenLink("https://example.com/2");
    errno = 0;
    // -1 with ECHILD means the first child has already been collected. A result of 0 would mean it
    // was still running, and its own id that nobody had reaped it until now.
    EXPECT_EQ(waitpid(first, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    WaitForChild();
    EXPECT_EQ(TempFolder::Read(out), "1\nhttps://example.com/2");
}

TEST_F(OpenLinkTest, AnOpenerThatFailsIsLoggedWhenItIsReaped) {
    Log log;
    LogCapture capture(log);
    // The fixture's services object is built without a log, so this test needs its own.
    posix::PosixAppServices logged(&log);
    InstallFakeOpener("exit 3");
    EXPECT_TRUE(logged.OpenLink("https://example.com/broken"));
    siginfo_t info{};
    ASSERT_EQ(waitid(P_ALL, 0, &info, WEXITED | WNOWAIT), 0);
    InstallFakeOpener();
    EXPECT_TRUE(logged.OpenLink("https://example.com/fine"));
    // The first call could only report that the opener was started; its exit status becomes known
    // when the second call reaps it, so the message names the earlier link.
    EXPECT_EQ(capture.Count("Link opener failed: https://example.com/broken"), 1);
    WaitForChild();
}

TEST_F(OpenLinkTest, WithoutAnOpenerNoLinkIsTaken) {
    // PATH holds no xdg-open at all.
    EXPECT_FALSE(services.OpenLink("https://example.com/"));
    EXPECT_FALSE(services.OpenLink("-h"));
}

TEST(PosixAppServicesTest, TheLocaleIsTheFirstOfLcAllLcMessagesAndLang) {
    const posix::PosixAppServices services;
    // An LC_ALL or LC_MESSAGES from the machine's own environment would hide LANG, so both are
    // overridden first.
    ScopedEnv all{"LC_ALL", nullptr};
    ScopedEnv messages{"LC_MESSAGES", nullptr};
    ScopedEnv lang{"LANG", "en_GB.UTF-8"};
    EXPECT_EQ(services.Locale(), "en_GB.UTF-8");
    {
        ScopedEnv set{"LC_MESSAGES", "zh_CN.UTF-8"};
        EXPECT_EQ(services.Locale(), "zh_CN.UTF-8");
        // All three variables are set from here on, so the result shows which one takes
        // precedence.
        ScopedEnv over{"LC_ALL", "fr_FR"};
        EXPECT_EQ(services.Locale(), "fr_FR");
    }
}

TEST(PosixAppServicesTest, ADesktopOpensWebAndMailLinksButHasNoStore) {
    const posix::PosixAppServices services;
    for (const char* scheme : {"http", "https", "mailto"}) EXPECT_TRUE(services.HandlesScheme(scheme));
    EXPECT_FALSE(services.HandlesScheme("market"));
}

namespace {

// An interface list built by hand, so the reachability rule is checked without depending on
// the machine's network.
class InterfaceList {
public:
    // Reserved up front so the addresses handed out stay put.
    InterfaceList() {
        v4_.reserve(kMaxAddresses);
        v6_.reserve(kMaxAddresses);
    }
    void AddV4(const char* name, unsigned flags, const char* address) {
        // A ninth address could make the vector move its elements and leave the ifa_addr pointers
        // of earlier nodes dangling.
        ASSERT_LT(v4_.size(), kMaxAddresses);
        sockaddr_in& a = v4_.emplace_back();
        a.sin_family = AF_INET;
        ASSERT_EQ(inet_pton(AF_INET, address, &a.sin_addr), 1) << address;
        Add(name, flags, reinterpret_cast<sockaddr*>(&a));
    }
    void AddV6(const char* name, unsigned flags, const char* address) {
        ASSERT_LT(v6_.size(), kMaxAddresses);
        sockaddr_in6& a = v6_.emplace_back();
        a.sin6_family = AF_INET6;
        ASSERT_EQ(inet_pton(AF_INET6, address, &a.sin6_addr), 1) << address;
        Add(name, flags, reinterpret_cast<sockaddr*>(&a));
    }
    void AddWithoutAddress(const char* name, unsigned flags) { Add(name, flags, nullptr); }
    // The nodes are linked only here because nodes_ may move while it grows, so call this after
    // the last Add. The last node keeps the null ifa_next from its value initialisation, and an
    // empty list gives null.
    const ifaddrs* head() {
        for (size_t i = 0; i + 1 < nodes_.size(); ++i) nodes_[i].ifa_next = &nodes_[i + 1];
        return nodes_.empty() ? nullptr : &nodes_.front();
    }

private:
    static constexpr size_t kMaxAddresses = 8;

    void Add(const char* name, unsigned flags, sockaddr* address) {
        ifaddrs& node = nodes_.emplace_back();
        // Only the pointer is stored, so the name must outlive the list, as the string literals
        // used below do.
        node.ifa_name = const_cast<char*>(name);
        node.ifa_flags = flags;
        node.ifa_addr = address;
    }

    std::vector<sockaddr_in> v4_;
    std::vector<sockaddr_in6> v6_;
    std::vector<ifaddrs> nodes_;
};

// Both flags together stand for an enabled interface with a working link; the "up without carrier"
// case passes IFF_UP alone.
constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

}  // namespace

TEST(NetworkReachability, NeedsARoutableAddressOnAnUpInterfaceOtherThanLoopback) {
    struct Case {
        const char* what;
        void (*fill)(InterfaceList&);
        bool reachable;
    };
    const Case cases[] = {
        {"no interfaces", [](InterfaceList&) {}, false},
        {"loopback only",
         [](InterfaceList& l) {
             l.AddV4("lo", kUp | IFF_LOOPBACK, "127.0.0.1");
             l.AddV6("lo", kUp | IFF_LOOPBACK, "::1");
         },
         false},
        {"ethernet with IPv4", [](InterfaceList& l) { l.AddV4("eth0", kUp, "192.168.1.5"); }, true},
        {"ethernet with global IPv6", [](InterfaceList& l) { l.AddV6("eth0", kUp, "2001:db8::7"); },
         true},
        {"ethernet down", [](InterfaceList& l) { l.AddV4("eth0", 0, "192.168.1.5"); }, false},
        {"up without carrier", [](InterfaceList& l) { l.AddV4("eth0", IFF_UP, "192.168.1.5"); },
         false},
        {"no address", [](InterfaceList& l) { l.AddWithoutAddress("eth0", kUp); }, false},
        {"link-local only",
         [](InterfaceList& l) {
             l.AddV4("eth0", kUp, "169.254.10.20");
             l.AddV6("eth0", kUp, "fe80::1");
         },
         false},
        {"good one after bad ones",
         [](InterfaceList& l) {
             // The three entries in front each miss one condition: loopback, no address, not up. A
             // rule that judged only the first entry would fail here.
             l.AddV4("lo", kUp | IFF_LOOPBACK, "127.0.0.1");
             l.AddWithoutAddress("wlan0", kUp);
             l.AddV4("eth0", 0, "10.0.0.2");
             l.AddV4("wlan0", kUp, "10.1.2.3");
         },
         true},
    };
    for (const Case& c : cases) {
        InterfaceList list;
        c.fill(list);
        EXPECT_EQ(posix::PosixAppServices::HasReachableInterface(list.head()), c.reachable) << c.what;
    }
}

namespace {

// tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
DateTime FromLocalTm(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return DateTime::FromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                               tm.tm_sec);
}

}  // namespace

// Checked in zones east and west of Greenwich, so a missing offset cannot pass unnoticed.
TEST(PosixAppServicesClock, NowMatchesTheLocalCalendarClock) {
    // In POSIX zone strings a positive offset lies west of Greenwich, so QVT-05:30 is five and a
    // half hours ahead of UTC and QVT+07 seven hours behind. The half hour also exposes an offset
    // cut to whole hours.
    for (const char* zone : {"QVT-05:30", "QVT+07", "UTC0"}) {
        SCOPED_TRACE(zone);
        ScopedEnv tz("TZ", zone);
        // localtime_r need not look at TZ again by itself, so the change is announced to the C
        // library here.
        tzset();
        // The same clock the game reads: time() comes from a coarser clock that can lag a
        // few milliseconds behind it across a second's boundary.
        const auto wholeSeconds = [] {
            return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        };
        const std::time_t before = wholeSeconds();
        const DateTime now = posix::PosixAppServices().Now();
        const std::time_t after = wholeSeconds();
        EXPECT_EQ(now.kind, DateTime::Kind::Local);
        EXPECT_GE(now.ticks, FromLocalTm(before).ticks);
        // The readings around it are whole seconds while Now may carry a fraction, so the bound
        // lies one second later: with after at 10 s, 10.9 s still passes.
        EXPECT_LT(now.ticks, FromLocalTm(after).ticks + DateTime::kTicksPerSecond);
    }
    tzset();
}
