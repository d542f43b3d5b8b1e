#pragma once
// The text under a key of a JSON object; empty when the key is missing or holds no text, so
// readers of authored data never throw on a slip.

#include <nlohmann/json.hpp>
#include <string>

namespace content {

inline std::string JsonText(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace content
