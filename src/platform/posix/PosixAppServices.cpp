/*
 * Answers the game's questions to the system: opening links, network state, local time and locale.
 * OpenLink starts a child process and records it in openers_; ReapFinishedOpeners later collects
 * its exit status, so a failure inside the opener surfaces in the log, not in OpenLink's result.
 * The other queries keep no state.
 */
#include "platform/posix/PosixAppServices.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <ctime>

#include "host/Log.h"

extern char** environ;

namespace posix {

namespace {

// Expects an IPv4 or IPv6 address; any other family would be read as IPv6, so the caller checks
// the family first.
bool IsLinkLocal(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        sockaddr_in v4{};
        std::memcpy(&v4, address, sizeof v4);
        // 169.254.0.0/16: what an interface gives itself when no network answered.
        return (ntohl(v4.sin_addr.s_addr) >> 16) == 0xA9FEu;
    }
    // The mask keeps the top two bits of the second byte: febf:: matches (0xBF & 0xC0 is 0x80),
    // fec0:: does not.
    sockaddr_in6 v6{};
    std::memcpy(&v6, address, sizeof v6);
    // fe80::/10
    return v6.sin6_addr.s6_addr[0] == 0xFE && (v6.sin6_addr.s6_addr[1] & 0xC0) == 0x80;
}

}  // namespace

// Makes one last pass without waiting, so an opener still running goes unreported. The log, if
// given, must outlive this object.
PosixAppServices::~PosixAppServices() {
    ReapFinishedOpeners();
}

bool PosixAppServices::OpenLink(const std::string& url) {
    ReapFinishedOpeners();
    if (url.empty() || url.front() == '-' || url.find('\0') != std::string::npos) return false;

    // The opener must not read the game's terminal.
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

    std::string program = "xdg-open";
    // argv takes mutable char pointers, hence these local copies.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ) == 0;
    if (started) openers_.push_back({pid, url});
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

bool PosixAppServices::HandlesScheme(std::string_view scheme) const {
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// Waits on each recorded pid by itself, leaving the process's other children alone.
void PosixAppServices::ReapFinishedOpeners() {
    std::erase_if(openers_, [this](const Opener& opener) {
        int status = 0;
        pid_t r;
        do {
            r = waitpid(opener.pid, &status, WNOHANG);
        } while (r < 0 && errno == EINTR);
        // xdg-open ends with a non-zero status when nothing could open the link.
        const bool failed = r == opener.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (failed && log_) log_->Write("Link opener failed: " + opener.url);
        // Gone (reaped) or no longer ours to wait for; 0 means still running.
        return r != 0;
    });
}

bool PosixAppServices::HasReachableInterface(const ifaddrs* list) {
    for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
        // Interfaces without an address are listed with a null one.
        if (i->ifa_addr == nullptr) continue;
        if ((i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_RUNNING) == 0) continue;
        if ((i->ifa_flags & IFF_LOOPBACK) != 0) continue;
        const int family = i->ifa_addr->sa_family;
        if ((family == AF_INET || family == AF_INET6) && !IsLinkLocal(i->ifa_addr)) return true;
    }
    return false;
}

bool PosixAppServices::IsNetworkReachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    const bool reachable = HasReachableInterface(list);
    freeifaddrs(list);
    return reachable;
}

host::DateTime PosixAppServices::Now() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, host::DateTime::kTicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the offset from UTC in seconds at this very moment, daylight saving included.
    return host::DateTime::LocalFromUnix(
        std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count(), local.tm_gmtoff);
}

std::string PosixAppServices::Locale() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, and the next one is tried.
        if (value && *value) return value;
    }
    return {};
}

}  // namespace posix
