#pragma once
// Every text the player reads, as authored in Chinese with its English beside it, and the
// choice of language at start-up: the one stored by the settings panel's switch, else the
// system's locale.

#include <span>
#include <string_view>

namespace host {
class World;
}

namespace content {

struct TextEntry {
    std::string_view chinese;
    std::string_view english;
};

class TextTable {
public:
    TextTable() = delete;

    static std::span<const TextEntry> All();
    // Puts the table into the world's texts.
    static void Register(host::World& world);
    // The stored choice, else the locale the device reports.
    static void ChooseLanguage(host::World& world);
};

}  // namespace content
