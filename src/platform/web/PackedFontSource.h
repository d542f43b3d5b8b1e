#pragma once
// The interface font from the page's packed data: the build subsets the game's font to the
// characters its texts use and packs it at `kPath`.

#include "host/FontSource.h"

namespace web {

class PackedFontSource final : public host::FontSource {
public:
    static constexpr const char* kPath = "/font/interface.ttf";

    Bytes Load(const std::function<bool(const Bytes&)>& usable, std::string& error) override;
};

}  // namespace web
