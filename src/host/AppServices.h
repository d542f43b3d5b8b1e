#pragma once
// What the game asks of the operating system: open a link, quit, network reachability and
// the local date-time. The desktop implementation opens links without a shell.

#include <string>
#include <vector>

#include "host/DateTime.h"

namespace host {

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void OpenLink(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual DateTime Now() const = 0;
};

// Hands links to xdg-open as a single argument (fork and exec, no shell).
class DesktopAppServices final : public AppServices {
public:
    void OpenLink(const std::string& url) override;
    void Quit() override { quitRequested_ = true; }
    bool IsNetworkReachable() const override;
    DateTime Now() const override;
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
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
