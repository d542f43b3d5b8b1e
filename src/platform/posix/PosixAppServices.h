#pragma once
// The device's services on a POSIX desktop: links go to xdg-open, reachability comes from the
// network interfaces, the local time from the system clock and time zone.

#include <sys/types.h>

#include <vector>

#include "host/AppServices.h"

struct ifaddrs;

namespace posix {

// Hands links to xdg-open as a single argument (spawned directly, no shell) without waiting
// for it; finished openers are reaped on the next OpenLink and on destruction.
class PosixAppServices final : public host::AppServices {
public:
    PosixAppServices() = default;
    ~PosixAppServices() override;
    PosixAppServices(const PosixAppServices&) = delete;
    PosixAppServices& operator=(const PosixAppServices&) = delete;

    // An empty link, or one starting with '-' (xdg-open would read it as an option), or one
    // holding a NUL byte, is ignored.
    void OpenLink(const std::string& url) override;
    void Quit() override { quitRequested_ = true; }
    bool IsNetworkReachable() const override;
    host::DateTime Now() const override;
    bool quitRequested() const { return quitRequested_; }

    // The reachability rule on an interface list: some interface other than loopback is up and
    // running with an IPv4 or IPv6 address that is not link-local.
    static bool HasReachableInterface(const ifaddrs* list);

private:
    void ReapFinishedOpeners();

    bool quitRequested_ = false;
    std::vector<pid_t> openers_;
};

}  // namespace posix
