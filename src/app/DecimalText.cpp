#include "app/DecimalText.h"

#include <cstdlib>
#include <string>

namespace app {

bool ParseDecimal(std::string_view text, double& value) {
    if (text.empty()) return false;
    // What strtod takes beyond from_chars: leading spaces or '+', hexadecimal, "inf", "nan".
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == 'E'))
            return false;
    // The game never changes the C locale, so the point is '.'.
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
}

}  // namespace app
