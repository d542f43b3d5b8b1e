#pragma once
// Where the interface font may be found, best first: the file a setting names, what
// fontconfig answers for the CJK family the run command installs, then known install paths.

#include <string>
#include <vector>

#include "host/FontSource.h"

namespace desktop {

class FontLocator final : public host::FontSource {
public:
    static constexpr const char* kFamily = "WenQuanYi Micro Hei";

    // `preferredFile` may be empty: then only the system's fonts are looked at.
    explicit FontLocator(std::string preferredFile = {}) : preferredFile_(std::move(preferredFile)) {}

    Bytes Load(const std::function<bool(const Bytes&)>& usable, std::string& error) override;

    // Existing files only, without repeats.
    static std::vector<std::string> Candidates(const std::string& preferredFile);

private:
    static std::string AskFontconfig();

    std::string preferredFile_;
};

}  // namespace desktop
