#pragma once
// What the game asks of the device: open a link, quit, network reachability and the local
// date-time. Each backend implements it; the host holds only this interface and a stand-in.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/DateTime.h"

namespace host {

class AppServices {
public:
    virtual ~AppServices() = default;
    // Hands the link to the device's opener; false when no opener took it.
    virtual bool OpenLink(const std::string& url) = 0;
    // Whether the device has something that opens links of this scheme ("https", "market").
    virtual bool HandlesScheme(std::string_view scheme) const = 0;
    virtual void Quit() = 0;
    virtual bool IsNetworkReachable() const = 0;
    // The local date-time, the zone's offset at this moment (summer time included) applied.
    virtual DateTime Now() const = 0;
    // The user's language and region as the system names them ("zh_CN.UTF-8", "en-US");
    // empty when it says nothing.
    virtual std::string Locale() const = 0;
};

// Test double and the world's default: records links and quits, with a settable clock and
// reachability.
class FakeAppServices final : public AppServices {
public:
    bool OpenLink(const std::string& url) override {
        links.push_back(url);
        return opens;
    }
    bool HandlesScheme(std::string_view scheme) const override {
        return std::find(unhandledSchemes.begin(), unhandledSchemes.end(), scheme) ==
               unhandledSchemes.end();
    }
    void Quit() override { ++quitCount; }
    bool IsNetworkReachable() const override { return reachable; }
    DateTime Now() const override { return now; }
    std::string Locale() const override { return locale; }

    std::vector<std::string> links;
    // Whether an opener takes the links, and the schemes nothing opens.
    bool opens = true;
    std::vector<std::string> unhandledSchemes;
    int quitCount = 0;
    bool reachable = true;
    DateTime now = DateTime::FromCivil(2026, 1, 1, 12, 0, 0);
    // The game's authored language, so a test reads the texts as written unless it says
    // otherwise.
    std::string locale = "zh_CN.UTF-8";
};

}  // namespace host
