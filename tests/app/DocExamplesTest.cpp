// The scripts the documentation shows run as written: each block fenced as "script" in the
// docs plays from a fresh save to its end.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScriptedPlay.h"

namespace {

const std::filesystem::path kDocs = std::filesystem::path(__FILE__).parent_path() / "../../docs";

struct Example {
    std::string file;
    int line = 0;  // of the opening fence
    std::string script;
};

std::vector<Example> ScriptExamples() {
    std::vector<Example> found;
    for (const auto& entry : std::filesystem::directory_iterator(kDocs)) {
        if (entry.path().extension() != ".md") continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        Example* open = nullptr;
        while (std::getline(in, text)) {
            ++number;
            if (open) {
                if (text.rfind("```", 0) == 0)
                    open = nullptr;
                else
                    open->script += text + "\n";
            } else if (text == "```script") {
                found.push_back({entry.path().filename().string(), number, {}});
                open = &found.back();
            }
        }
    }
    return found;
}

class DocExample : public ScriptedPlay, public ::testing::WithParamInterface<Example> {};

TEST_P(DocExample, RunsAsWritten) {
    EXPECT_EQ(PlayText(GetParam().script), 0) << Output();
}

// A docs folder without a single example would test nothing and say so.
TEST(DocExamples, TheDocsHoldScripts) {
    EXPECT_FALSE(ScriptExamples().empty()) << kDocs;
}

INSTANTIATE_TEST_SUITE_P(Docs, DocExample, ::testing::ValuesIn(ScriptExamples()),
                         [](const auto& test) {
                             std::string name =
                                 test.param.file + "_line_" + std::to_string(test.param.line);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
