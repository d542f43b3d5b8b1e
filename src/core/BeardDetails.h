#pragma once
// One beard piece as a record: its object name under the beard parent and its length.
// Records are shared: lists (BeardList) hold pointers, and two records of the same piece stay
// distinct objects.

#include <optional>
#include <string>
#include <string_view>

#include "core/BeardType.h"

struct BeardDetails {
    std::string name;
    BeardType type = BeardType::Large;

    BeardDetails(std::string pieceName, BeardType pieceType);

    // The record for a name and a type text (a BeardType name or number, any case); no value
    // when the type text is neither.
    static std::optional<BeardDetails> Parse(std::string_view pieceName, std::string_view typeText);
};
