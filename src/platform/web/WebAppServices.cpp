/*
 * Answers the host's service calls through small JavaScript functions run in the page, turning
 * their plain numbers and strings into the host's types.
 */
#include "platform/web/WebAppServices.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace web {

namespace {

EM_JS(void, OpenInNewTab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

// The text is copied into memory from malloc, which the caller must free.
EM_JS(char*, BrowserLanguage, (), {
    var text = navigator.language || "";
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(void, LeaveGame, (), { Module["qvQuit"](); });

EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });

// Milliseconds since 1970 and the zone's offset in minutes east of UTC, both of this moment.
EM_JS(double, NowMs, (), { return Date.now(); });
// JavaScript counts the offset west of UTC, so the sign is turned: at UTC+8 it gives -480 and this
// returns 480.
EM_JS(int, UtcOffsetMinutesAt, (double ms), { return -new Date(ms).getTimezoneOffset(); });

}  // namespace

bool WebAppServices::HandlesScheme(std::string_view scheme) const {
    return scheme == "https" || scheme == "http" || scheme == "mailto";
}

bool WebAppServices::OpenLink(const std::string& url) {
    const size_t colon = url.find(':');
    // A link needs a known scheme and something after the colon. An embedded NUL is refused
    // because c_str() would end there and open a shorter link than the one checked.
    if (colon == std::string::npos || colon + 1 == url.size() ||
        !HandlesScheme(std::string_view(url).substr(0, colon)) ||
        url.find('\0') != std::string::npos)
        return false;
    OpenInNewTab(url.c_str());
    return true;
}

void WebAppServices::Quit() {
    LeaveGame();
}

bool WebAppServices::IsNetworkReachable() const {
    return BrowserOnline() != 0;
}

host::DateTime WebAppServices::Now() const {
    const double ms = NowMs();
    // A millisecond is 10,000 ticks. The offset is asked for the same moment, so daylight saving
    // matches, and goes on in seconds: 480 minutes become 28,800.
    const auto ticks = static_cast<std::int64_t>(std::floor(ms)) * 10'000;
    return host::DateTime::LocalFromUnix(ticks, std::int64_t{UtcOffsetMinutesAt(ms)} * 60);
}

std::string WebAppServices::Locale() const {
    std::unique_ptr<char, decltype(&std::free)> language(BrowserLanguage(), &std::free);
    return language ? std::string(language.get()) : std::string();
}

}  // namespace web
