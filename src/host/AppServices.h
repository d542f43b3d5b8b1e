#pragma once
// What the game asks of the operating system: open a link, quit, network reachability and
// the local date-time. The desktop implementation opens links without a shell.

#include <sys/types.h>

#include <string>
#include <vector>

#include "host/DateTime.h"

struct ifaddrs;

namespace host {

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void OpenLink(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual DateTime Now() const = 0;
};

// Hands links to xdg-open as a single argument (spawned directly, no shell) without waiting
// for it; finished openers are reaped on the next OpenLink and on destruction.
class DesktopAppServices final : public AppServices {
public:
    DesktopAppServices() = default;
    ~DesktopAppServices() override;
    DesktopAppServices(const DesktopAppServices&) = delete;
    DesktopAppServices& operator=(const DesktopAppServices&) = delete;

    // An empty link, or one starting with '-' (xdg-open would read it as an option), or one
    // holding a NUL byte, is ignored.
    void OpenLink(const std::string& url) override;
    void Quit() override { quitRequested_ = true; }
    bool IsNetworkReachable() const override;
    DateTime Now() const override;
    bool quitRequested() const { return quitRequested_; }

    // The reachability rule on an interface list: some interface other than loopback is up and
    // running with an IPv4 or IPv6 address that is not link-local.
    static bool HasReachableInterface(const ifaddrs* list);

private:
    void ReapFinishedOpeners();

    bool quitRequested_ = false;
    std::vector<pid_t> openers_;
};

// Test double: records links and quits, with a settable clock and reachability.
class FakeAppServices final : public AppServices {
public:
    void OpenLink(const std::string& url) override { links.push_back(url); }
    void Quit() override { ++quitCount; }
    bool IsNetworkReachable() const override { return reachable; }
    DateTime Now() const override { return now; }

    std::vector<std::string> links;
    int quitCount = 0;
    bool reachable = true;
    DateTime now = DateTime::FromCivil(2026, 1, 1, 12, 0, 0);
};

}  // namespace host
