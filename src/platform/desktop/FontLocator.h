#pragma once
// Where the interface font may be found, best first: the file a setting names, what
// fontconfig answers for the CJK family the run command installs, then known install paths.

#include <string>
#include <vector>

namespace desktop {

class FontLocator {
public:
    static constexpr const char* kFamily = "WenQuanYi Micro Hei";

    // Existing files only, without repeats.
    static std::vector<std::string> Candidates(const std::string& preferredFile);

private:
    static std::string AskFontconfig();
};

}  // namespace desktop
