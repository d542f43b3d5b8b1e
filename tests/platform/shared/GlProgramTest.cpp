#include <gtest/gtest.h>

#include "platform/desktop/DrawingFixture.h"
#include "platform/shared/GlProgram.h"

namespace desktop_test {
namespace {

constexpr const char* kVertex = "void main() { gl_Position = vec4(0.0); }\n";
constexpr const char* kFragment = "out vec4 c;\nvoid main() { c = vec4(1.0); }\n";
constexpr const char* kBroken = "void main() { nonsense; }\n";

using GlProgramTest = DrawingFixture;

// Started, a program is pending until its result is taken; a stage that does not compile is
// named in the error, the vertex stage first, and the program is then empty.
TEST_F(GlProgramTest, StartedProgramsAreTakenLaterAndNameTheStageThatFailed) {
    struct Case {
        const char* vertex;
        const char* fragment;
        const char* says;  // empty: it builds
    };
    for (const Case& c :
         {Case{kVertex, kFragment, ""}, Case{kBroken, kFragment, "vertex stage"},
          Case{kVertex, kBroken, "fragment stage"}, Case{kBroken, kBroken, "vertex stage"}}) {
        SCOPED_TRACE(c.says);
        desktop::GlProgram p = desktop::GlProgram::Start("probe", c.vertex, c.fragment);
        EXPECT_TRUE(p.pending());
        EXPECT_FALSE(p.valid()) << "not usable before its result is taken";
        EXPECT_TRUE(p.Ready(false));
        std::string error;
        const bool built = p.Finish(error);
        EXPECT_FALSE(p.pending());
        EXPECT_EQ(built, *c.says == '\0');
        EXPECT_EQ(p.valid(), built);
        if (!built) {
            EXPECT_NE(error.find("shader 'probe' "), std::string::npos) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace desktop_test
