/*
 * Turns type text into a BeardType: the text is trimmed, compared with the two names, then read as
 * a number. The helpers treat only ASCII letters and spaces, so the result does not depend on the
 * locale.
 */
#include "core/BeardType.h"

#include <charconv>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// "+1" gives 1 and "-1" gives -1, but "+-1" keeps its plus and is refused.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    // from_chars takes no leading '+', but a written "+1" is still a number.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must use up the whole text, so "1x" fails, as do empty text and values beyond 32
    // bits.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<BeardType> ParseBeardType(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "Small")) return BeardType::Small;
    if (EqualsIgnoreCase(text, "Large")) return BeardType::Large;
    if (auto number = ParseInt32(text)) return static_cast<BeardType>(*number);
    return std::nullopt;
}
