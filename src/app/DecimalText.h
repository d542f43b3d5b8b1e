#pragma once
// Reads a whole decimal number as std::from_chars does: digits with an optional '-', a point
// and an exponent; no '+', no spaces, no hexadecimal. The web toolchain's standard library has
// from_chars for integers only, so floating-point text is read through this on every build.

#include <string_view>

namespace app {

// False, leaving `value` unspecified, unless all of `text` is such a number.
bool ParseDecimal(std::string_view text, double& value);

}  // namespace app
