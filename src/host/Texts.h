#pragma once
// The player's language and the interface's texts in it. Texts are authored in Chinese; each
// is its own key, and the content registers its English beside it. Asked for a text, the
// table answers in the chosen language; an authored text with no English is logged once and
// shown as authored.

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace host {

class World;

enum class Language { Chinese, English };

class Texts {
public:
    // The settings key of the player's choice, a code below.
    static constexpr std::string_view kSettingsKey = "Language";

    explicit Texts(World& world) : world_(world) {}

    // "zh", "zh_CN.UTF-8", "zh-TW"... are Chinese; any other locale is English.
    static Language FromLocale(std::string_view locale);
    // The short code stored for a language ("zh", "en"), and back (false for another code).
    static std::string_view Code(Language language);
    static bool FromCode(std::string_view code, Language& out);
    // Whether a text holds Chinese characters or punctuation.
    static bool HasChinese(std::string_view text);

    Language language() const { return language_; }
    void SetLanguage(Language language) { language_ = language; }

    void Add(std::string authored, std::string english);
    bool Has(std::string_view authored) const { return english_.find(authored) != english_.end(); }
    // The text in the chosen language.
    std::string operator()(std::string_view authored) const;

private:
    World& world_;
    Language language_ = Language::Chinese;
    std::map<std::string, std::string, std::less<>> english_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace host
