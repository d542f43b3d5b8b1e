#pragma once
// The device's services in a browser: links open in a new tab with no hold on this page,
// reachability is the browser's own online flag, the local time comes from the page's clock
// and time zone. A page cannot close its tab, so a request to quit is only remembered.

#include "host/AppServices.h"

namespace web {

class WebAppServices final : public host::AppServices {
public:
    // Links other than http(s) and mailto are ignored: a page's link must not run script.
    void OpenLink(const std::string& url) override;
    void Quit() override { quitRequested_ = true; }
    bool IsNetworkReachable() const override;
    host::DateTime Now() const override;
    bool quitRequested() const { return quitRequested_; }

    static bool IsOpenableLink(const std::string& url);

private:
    bool quitRequested_ = false;
};

}  // namespace web
