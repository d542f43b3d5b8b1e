/*
 * Looks up the English for an authored text, falling back to the text itself, and converts between
 * languages, locale names and stored codes.
 */
#include "host/Texts.h"

#include "host/Log.h"
#include "host/World.h"

namespace host {

bool Texts::HasChinese(std::string_view text) {
    // CJK characters and their punctuation: UTF-8 sequences led by 0xE3 to 0xE9.
    for (const char c : text) {
        // Unsigned first: where char is signed, these bytes would be negative and never reach
        // 0xE3. Bytes inside a UTF-8 sequence end at 0xBF, so only lead bytes match.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xE3 && byte <= 0xE9) return true;
    }
    return false;
}

Language Texts::FromLocale(std::string_view locale) {
    return locale.substr(0, 2) == "zh" ? Language::Chinese : Language::English;
}

std::string_view Texts::Code(Language language) {
    return language == Language::Chinese ? "zh" : "en";
}

bool Texts::FromCode(std::string_view code, Language& out) {
    if (code == "zh") {
        out = Language::Chinese;
    } else if (code == "en") {
        out = Language::English;
    } else {
        return false;
    }
    return true;
}

void Texts::Add(std::string authored, std::string english) {
    english_[std::move(authored)] = std::move(english);
}

std::string Texts::operator()(std::string_view authored) const {
    if (language_ == Language::Chinese || authored.empty()) return std::string(authored);
    const auto it = english_.find(authored);
    if (it != english_.end()) return it->second;
    // Numbers, prices and other texts without Chinese need no entry.
    if (HasChinese(authored) && reported_.emplace(authored).second)
        world_.log().Write("No translation: " + std::string(authored));
    return std::string(authored);
}

}  // namespace host
