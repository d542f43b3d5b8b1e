#pragma once
// The device's services in a browser: links open in a new tab with no hold on this page,
// reachability is the browser's own online flag, the local time comes from the page's clock
// and time zone, the language from the browser's. A page cannot close its tab: quitting hands
// over to the page, which leaves the game (see page/index.html).

#include "host/AppServices.h"

namespace web {

class WebAppServices final : public host::AppServices {
public:
    // Only http(s) and mailto links are opened (a page's link must not run script); true when
    // the link was handed to the browser. With noopener the browser does not say whether a
    // tab opened, so a popup blocker's refusal cannot be seen.
    bool OpenLink(const std::string& url) override;
    bool HandlesScheme(std::string_view scheme) const override;
    void Quit() override;
    bool IsNetworkReachable() const override;
    host::DateTime Now() const override;
    // The browser's preferred language ("zh-CN", "en-US").
    std::string Locale() const override;
};

}  // namespace web
