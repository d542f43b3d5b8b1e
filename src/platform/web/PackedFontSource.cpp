/*
 * Reads the whole packed font into memory and returns it only if the caller's check accepts it;
 * otherwise `error` says why and the result is empty.
 */
#include "platform/web/PackedFontSource.h"

#include <fstream>
#include <iterator>

namespace web {

host::FontSource::Bytes PackedFontSource::Load(const std::function<bool(const Bytes&)>& usable,
                                               std::string& error) {
    std::ifstream in(kPath, std::ios::binary);
    if (!in) {
        error = std::string("the packed font is missing (") + kPath + ")";
        return {};
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The empty test comes first, so `usable` never gets an empty buffer.
    if (bytes.empty() || !usable(bytes)) {
        error = std::string("the packed font cannot be used (") + kPath + ")";
        return {};
    }
    return bytes;
}

}  // namespace web
