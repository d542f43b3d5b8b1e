#pragma once
// Length of a beard or hair piece. Target-shape files write it as "0" or "1"; any other
// number is kept as is and simply never matches a standing piece.

#include <cstdint>
#include <optional>
#include <string_view>

enum class BeardType : std::int32_t {
    Small = 0,
    Large = 1,
};

// Reads an enumerator name ("Small", "large", ...) or a decimal number that fits 32 bits,
// ignoring letter case and surrounding white space (so a "\r" left by CRLF files is harmless).
// Anything else has no value.
std::optional<BeardType> ParseBeardType(std::string_view text);
