#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/Log.h"
#include "host/SettingsStore.h"

using host::Log;
using host::LogCapture;
using host::SettingsStore;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    Log log;
    fs::path dir;
    fs::path file;

    void SetUp() override {
        dir = fs::path(testing::TempDir()) /
              ("store-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "settings.txt";
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const fs::path& p, const std::string& text) {
        std::ofstream out(p, std::ios::binary);
        out << text;
    }
};

}  // namespace

TEST_F(SettingsStoreTest, ReadsNameTheirDefaultAndTypesDoNotMix) {
    SettingsStore s(log);
    EXPECT_EQ(s.GetInt("Quenvale3D_coin", 1000), 1000);
    s.SetInt("Quenvale3D_coin", 25);
    s.SetFloat("f", 0.1f);
    s.SetString("t", "关卡 : 07");
    EXPECT_EQ(s.GetInt("Quenvale3D_coin", 0), 25);
    EXPECT_EQ(s.GetFloat("f", 0), 0.1f);
    EXPECT_EQ(s.GetString("t", ""), "关卡 : 07");
    // Stored as one type, read as another: the default.
    EXPECT_EQ(s.GetString("Quenvale3D_coin", "none"), "none");
    EXPECT_EQ(s.GetInt("f", -1), -1);
    EXPECT_EQ(s.GetFloat("t", 2.5f), 2.5f);
    s.SetString("Quenvale3D_coin", "now text");
    EXPECT_EQ(s.GetInt("Quenvale3D_coin", 7), 7);
}

TEST_F(SettingsStoreTest, SurvivesAReopenExactlyIncludingAwkwardKeysAndTexts) {
    {
        SettingsStore s(log);
        s.Open(file);
        s.SetInt("Currency RAZOR_2", -2147483647 - 1);
        s.SetFloat("precise", 0.1f + 1e-7f);
        s.SetString("tab\tnew\nline\\back", "line one\nline two\ttab \\ end");
        s.SetString("empty", "");
        s.Flush();
        EXPECT_FALSE(s.dirty());
    }
    SettingsStore again(log);
    again.Open(file);
    EXPECT_EQ(again.GetInt("Currency RAZOR_2", 0), -2147483647 - 1);
    EXPECT_EQ(again.GetFloat("precise", 0), 0.1f + 1e-7f);
    EXPECT_EQ(again.GetString("tab\tnew\nline\\back", "x"), "line one\nline two\ttab \\ end");
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_FALSE(fs::exists(dir / "settings.txt.tmp"));
}

TEST_F(SettingsStoreTest, WritesOnlyWhenSomethingChanged) {
    SettingsStore s(log);
    s.Open(file);
    s.Flush();
    EXPECT_FALSE(fs::exists(file)) << "nothing changed, nothing written";
    s.SetInt("a", 1);
    s.Flush();
    const auto first = fs::last_write_time(file);
    s.SetInt("a", 1);  // same value: not a change
    EXPECT_FALSE(s.dirty());
    fs::last_write_time(file, first - std::chrono::hours(1));
    s.Flush();
    EXPECT_EQ(fs::last_write_time(file), first - std::chrono::hours(1));
}

TEST_F(SettingsStoreTest, AMissingFileIsAnEmptyStore) {
    SettingsStore s(log);
    LogCapture capture(log);
    s.Open(dir / "never-written.txt");
    EXPECT_FALSE(s.HasKey("anything"));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(SettingsStoreTest, DamagedFilesAreMovedAsideUntouchedAndTheStoreStartsEmpty) {
    std::string good;
    {
        SettingsStore s(log);
        s.Open(file);
        s.SetInt("Quenvale3D_coin", 512);
        s.SetString("Quenvale3D_Last_State", "MainMenu");
        s.Flush();
        good = Read(file);
    }
    std::vector<std::string> damaged = {"garbage", "", good + "extra", good.substr(0, good.size() / 2)};
    for (size_t cut = 1; cut < good.size(); cut += 7) damaged.push_back(good.substr(0, cut));
    std::string flipped = good;
    flipped[flipped.find("512")] = '9';
    damaged.push_back(flipped);

    int n = 0;
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(n);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Write(file, bytes);
        SettingsStore s(log);
        LogCapture capture(log);
        s.Open(file);
        EXPECT_FALSE(s.HasKey("Quenvale3D_coin"));
        EXPECT_TRUE(capture.Contains("damaged")) << "a clear log line";
        EXPECT_FALSE(fs::exists(file)) << "moved aside, not rewritten in place";
        EXPECT_EQ(Read(dir / "settings.txt.corrupt-1"), bytes) << "the damaged bytes are kept";
        s.SetInt("fresh", 1);
        s.Flush();
        EXPECT_EQ(Read(dir / "settings.txt.corrupt-1"), bytes);
        ++n;
    }
}

TEST(SettingsFormatTest, ParseAcceptsExactlyWhatSerializeWrites) {
    std::map<std::string, SettingsStore::Value, std::less<>> entries{
        {"i", 3}, {"f", -0.0f}, {"s", std::string("a\\tb")}};
    const std::string text = SettingsStore::Serialize(entries);
    std::map<std::string, SettingsStore::Value, std::less<>> back;
    ASSERT_TRUE(SettingsStore::Parse(text, back));
    EXPECT_EQ(back, entries);
    EXPECT_FALSE(SettingsStore::Parse(text.substr(0, text.size() - 1), back));
}
