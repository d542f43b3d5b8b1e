/*
 * Checks which path strings Resources refuses, how LoadText turns a name into a file's bytes, and
 * how objects registered in memory are found again. Tests plant files under "assets" in a
 * temporary folder, or beside it. Resources writes to the Log that the capture listens to, so both
 * results and log lines are judged.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/Log.h"
#include "host/Resources.h"
#include "host/TempFolder.h"

using namespace host;
using namespace std::string_literals;

namespace {

struct Material {
    std::string name;
};
struct Sprite {};

class ResourcesTest : public ::testing::Test {
protected:
    Log log;
    LogCapture capture{log};
    TempFolder folder;
    Resources resources{folder / "assets", log};
};

struct UnsafePath {
    std::string path;
    std::string shown;  // how the log line names it
};

// The second column is the escaped form: a NUL becomes \x00 and a newline \x0a, while backslashes
// stay single. The s suffix keeps the bytes after the NUL, which a plain literal would drop.
// "Levels/../Levels/one" would land back inside the root, yet its ".." segment is enough for
// refusal.
const UnsafePath kUnsafePaths[] = {
    {"", ""},
    {"/etc/passwd", "/etc/passwd"},
    {"/", "/"},
    {"..", ".."},
    {"../secret", "../secret"},
    {"Levels/../../secret", "Levels/../../secret"},
    {"Levels/..", "Levels/.."},
    {"Levels/../Levels/one", "Levels/../Levels/one"},
    {"..\\secret", "..\\secret"},
    {"Levels\\one", "Levels\\one"},
    {"\\\\server\\share", "\\\\server\\share"},
    {"Levels/one\0.png"s, "Levels/one\\x00.png"},
    {"line\nbreak/../x", "line\\x0abreak/../x"},
};

}  // namespace

TEST_F(ResourcesTest, UnsafePathsAreRefusedAndLoggedEvenWhenTheFileExists) {
    // LoadText also tries a name with .txt added, so "../secret" would reach this real file and
    // "Levels/../Levels/one" the next one. The refusal therefore comes from the path, not from a
    // missing file.
    TempFolder::Write(folder / "secret.txt", "outside the asset folder");
    TempFolder::Write(folder / "assets" / "Levels" / "one.txt", "inside");
    for (const UnsafePath& c : kUnsafePaths) {
        SCOPED_TRACE(c.shown);
        capture.Clear();
        EXPECT_FALSE(resources.IsSafePath(c.path));
        EXPECT_FALSE(resources.LoadText(c.path).has_value());
        // One line comes from IsSafePath and one from LoadText; a total of two also rules out a
        // "not found" line after the refusal.
        EXPECT_EQ(capture.Count("Refused resource path \"" + c.shown + "\""), 2);
        EXPECT_EQ(capture.lines().size(), 2u);
    }
}

TEST_F(ResourcesTest, OrdinaryRelativePathsAreSafe) {
    // Only a whole ".." segment is refused: "..a", "a..", "..." and "a/..b/c" merely contain dots.
    // No test file is planted here, so the text alone is judged.
    for (const char* path : {"Levels/one", "a/./b", "...", "..a", "a..", "a/..b/c",
                             "Material/Face ", "目标/胡子1", "trailing/"}) {
        EXPECT_TRUE(resources.IsSafePath(path)) << path;
    }
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ResourcesTest, LoadsTextExactlyAndFallsBackToTxt) {
    const std::string bytes = "Beard_1\r\nBeard_2\n\0tail 中文"s;
    TempFolder::Write(folder / "assets" / "Targets" / "style1", bytes);
    TempFolder::Write(folder / "assets" / "Targets" / "style2.txt", "from txt");
    // The exact name wins over the .txt one; a folder of that name is not a text.
    TempFolder::Write(folder / "assets" / "Targets" / "style1.txt", "not this");
    TempFolder::Write(folder / "assets" / "Targets" / "style3" / "inner", "x");
    TempFolder::Write(folder / "assets" / "Targets" / "style3.txt", "beside the folder");
    TempFolder::Write(folder / "assets" / "empty.txt", "");

    EXPECT_EQ(resources.LoadText("Targets/style1"), bytes);
    EXPECT_EQ(resources.LoadText("Targets/style2"), "from txt");
    EXPECT_EQ(resources.LoadText("Targets/style2.txt"), "from txt");
    EXPECT_EQ(resources.LoadText("Targets/style3"), "beside the folder");
    EXPECT_EQ(resources.LoadText("empty"), "");
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ResourcesTest, MissingTextGivesNothingAndALogLine) {
    EXPECT_FALSE(resources.LoadText("Targets/absent").has_value());
    EXPECT_EQ(capture.Count("Resource not found: \"Targets/absent\""), 1);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(ResourcesTest, AskingWhetherTextIsThereLogsNothing) {
    TempFolder::Write(folder / "assets" / "present.txt", "x");
    EXPECT_TRUE(resources.HasText("present"));
    EXPECT_TRUE(resources.HasText("present.txt"));
    EXPECT_FALSE(resources.HasText("absent"));
    EXPECT_TRUE(capture.lines().empty());
    // An unsafe path is refused as LoadText refuses it.
    EXPECT_FALSE(resources.HasText("../present.txt"));
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(ResourcesTest, RegisteredResourcesAreFoundByTypeAndPath) {
    auto face = std::make_shared<Material>(Material{"Face 1"});
    resources.Register<Material>("Material/Face 1", face);
    EXPECT_EQ(resources.Load<Material>("Material/Face 1"), face);
    // The type is part of the key, so a Sprite lookup misses a Material at the same path. Misses
    // here return null without the log line LoadText would write.
    EXPECT_EQ(resources.Load<Sprite>("Material/Face 1"), nullptr);
    EXPECT_EQ(resources.Load<Material>("Material/Face 2"), nullptr);

    auto replacement = std::make_shared<Material>(Material{"Face 1b"});
    resources.Register<Material>("Material/Face 1", replacement);
    EXPECT_EQ(resources.Load<Material>("Material/Face 1"), replacement);
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ResourcesTest, RegistryRefusesUnsafePaths) {
    resources.Register<Material>("../Material/Face 1", std::make_shared<Material>());
    // The capture is not cleared between the calls: Register logs the first refusal and Load the
    // second.
    EXPECT_EQ(capture.Count("Refused resource path \"../Material/Face 1\""), 1);
    EXPECT_EQ(resources.Load<Material>("../Material/Face 1"), nullptr);
    EXPECT_EQ(capture.Count("Refused resource path \"../Material/Face 1\""), 2);
}
