#pragma once
// Opens the game's links through the device. A store link the device has nothing for (a
// "market:" link on a desktop) opens the store's web page instead, and a link no opener took
// is logged.

#include <string>

namespace host {
class World;
}

class LinkOpener {
public:
    LinkOpener() = delete;

    static void Open(host::World& world, const std::string& url);
    // The store's web page for a "market:" link ("market://details?id=X" ->
    // "https://play.google.com/store/apps/details?id=X"); other links unchanged.
    static std::string WebPageFor(const std::string& url);
};
