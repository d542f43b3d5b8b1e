/*
 * Turns a store link into its web page when the device has no handler for the scheme, then passes
 * it to the system opener and logs a refusal.
 */
#include "menus/LinkOpener.h"

#include <string_view>

#include "host/AppServices.h"
#include "host/Log.h"
#include "host/World.h"

namespace {

constexpr std::string_view kMarket = "market://";
constexpr std::string_view kStorePage = "https://play.google.com/store/";

// Text without a colon yields an empty scheme; "mailto:a" yields "mailto".
std::string_view SchemeOf(std::string_view url) {
    const size_t colon = url.find(':');
    return colon == std::string_view::npos ? std::string_view() : url.substr(0, colon);
}

}  // namespace

std::string LinkOpener::WebPageFor(const std::string& url) {
    // Searching from position 0 matches only at the start, so a market address further inside a
    // link is left alone.
    if (url.rfind(kMarket, 0) != 0) return url;
    const std::string rest = url.substr(kMarket.size());
    // An app's page lives under apps/; a search of the store does not.
    const bool search = rest.rfind("search", 0) == 0;
    return std::string(kStorePage) + (search ? "" : "apps/") + rest;
}

void LinkOpener::Open(host::World& world, const std::string& url) {
    host::AppServices& app = world.app();
    const std::string link = app.HandlesScheme(SchemeOf(url)) ? url : WebPageFor(url);
    if (!app.OpenLink(link)) world.log().Write("Link not opened: " + link);
}
