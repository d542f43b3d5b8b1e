#include "host/AppServices.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace host {

void DesktopAppServices::OpenLink(const std::string& url) {
    // A link that could read as an option is not a link.
    if (url.empty() || url.front() == '-') return;
    // Children are reaped by the system: we never wait for the opener.
    signal(SIGCHLD, SIG_IGN);
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
}

bool DesktopAppServices::IsNetworkReachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        if (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) reachable = true;
    }
    freeifaddrs(list);
    return reachable;
}

DateTime DesktopAppServices::Now() const { return DateTime::NowLocal(); }

}  // namespace host
