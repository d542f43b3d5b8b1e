#pragma once
// The interface font as the bytes of a font file. Where they come from is the platform's
// business: a search of the system's fonts on the desktop, the packed data on the web.

#include <functional>
#include <string>
#include <vector>

namespace host {

class FontSource {
public:
    using Bytes = std::vector<unsigned char>;

    virtual ~FontSource() = default;

    // Offers the fonts it knows, best first, and returns the bytes of the first one `usable`
    // accepts; empty, with the reason in `error`, when none is accepted.
    virtual Bytes Load(const std::function<bool(const Bytes&)>& usable, std::string& error) = 0;
};

}  // namespace host
