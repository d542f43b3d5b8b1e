#pragma once
// The device's services on a POSIX desktop: links go to xdg-open, reachability comes from the
// network interfaces, the local time from the system clock and time zone.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/AppServices.h"

struct ifaddrs;

namespace host {
class Log;
}

namespace posix {

// Hands links to xdg-open as a single argument (spawned directly, no shell) without waiting
// for it; finished openers are reaped on the next OpenLink and on destruction, and one that
// failed is reported to the log.
class PosixAppServices final : public host::AppServices {
public:
    explicit PosixAppServices(host::Log* log = nullptr) : log_(log) {}
    ~PosixAppServices() override;
    PosixAppServices(const PosixAppServices&) = delete;
    PosixAppServices& operator=(const PosixAppServices&) = delete;

    // An empty link, or one starting with '-' (xdg-open would read it as an option), or one
    // holding a NUL byte, is refused; so is every link when xdg-open cannot be started.
    bool OpenLink(const std::string& url) override;
    // A desktop has a browser and a mail client; store apps ("market:") live on phones.
    bool HandlesScheme(std::string_view scheme) const override;
    void Quit() override { quitRequested_ = true; }
    bool IsNetworkReachable() const override;
    host::DateTime Now() const override;
    // LC_ALL, else LC_MESSAGES, else LANG, as the C library ranks them.
    std::string Locale() const override;
    bool quitRequested() const { return quitRequested_; }

    // The reachability rule on an interface list: some interface other than loopback is up and
    // running with an IPv4 or IPv6 address that is not link-local.
    static bool HasReachableInterface(const ifaddrs* list);

private:
    void ReapFinishedOpeners();

    struct Opener {
        pid_t pid;
        std::string url;
    };

    host::Log* log_;
    bool quitRequested_ = false;
    std::vector<Opener> openers_;
};

}  // namespace posix
