#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/Log.h"
#include "host/Resources.h"
#include "host/Texture.h"

using namespace host;
namespace fs = std::filesystem;

TEST(ResourcesTest, RefusesPathsThatLeaveTheAssetFolder) {
    Log log;
    const fs::path root = fs::path(testing::TempDir()) / "assets-refuse";
    fs::create_directories(root / "Targets");
    { std::ofstream(root / "Targets" / "a.txt") << "1-1\n"; }
    { std::ofstream(fs::path(testing::TempDir()) / "secret.txt") << "no"; }
    Resources res(root, log);
    const char* unsafe[] = {"", "/etc/passwd", "../secret.txt", "Targets/../../secret.txt", "..",
                            "Targets/..", "Targets\\..\\..\\secret.txt"};
    for (const char* path : unsafe) {
        SCOPED_TRACE(path);
        LogCapture capture(log);
        EXPECT_FALSE(res.LoadText(path).has_value());
        EXPECT_TRUE(capture.Contains("Refused resource path"));
        EXPECT_EQ(res.Load<Texture>(path), nullptr);
    }
    EXPECT_EQ(res.LoadText("Targets/a").value_or(""), "1-1\n") << ".txt is tried after the bare path";
    EXPECT_EQ(res.LoadText("Targets/a.txt").value_or(""), "1-1\n");
    EXPECT_EQ(res.LoadText("Targets/..a").value_or("x"), "x") << "a name with dots is not a climb";
    LogCapture capture(log);
    EXPECT_FALSE(res.LoadText("Targets/missing").has_value());
    EXPECT_TRUE(capture.Contains("Targets/missing"));
}

TEST(ResourcesTest, RegisteredResourcesAreFoundByTypeAndPath) {
    Log log;
    Resources res("assets", log);
    auto tex = std::make_shared<Texture>(2, 2);
    res.Register<Texture>("Pictures/Goal 1", tex);
    EXPECT_EQ(res.Load<Texture>("Pictures/Goal 1"), tex);
    EXPECT_EQ(res.Load<Texture>("Pictures/Goal 2"), nullptr);
}
