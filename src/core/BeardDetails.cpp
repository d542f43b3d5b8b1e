/*
 * Builds piece records directly or from text; parsing checks only the type text, so any name, even
 * an empty one, is accepted.
 */
#include "core/BeardDetails.h"

BeardDetails::BeardDetails(std::string pieceName, BeardType pieceType)
    : name(std::move(pieceName)), type(pieceType) {}

std::optional<BeardDetails> BeardDetails::Parse(std::string_view pieceName,
                                                std::string_view typeText) {
    auto type = ParseBeardType(typeText);
    if (!type) return std::nullopt;
    return BeardDetails(std::string(pieceName), *type);
}
