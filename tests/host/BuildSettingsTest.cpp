/*
 * Checks how BuildSettings reads its key = value file: the shipped file, a text full of bad
 * entries, and a missing file. World::Get loads the file on first use, so the moment the log
 * capture starts decides which messages a test sees. An entry that can't be used is logged and
 * leaves its value empty.
 */
#include <gtest/gtest.h>

#include "host/BuildSettings.h"
#include "host/Log.h"
#include "host/World.h"

using host::BuildSettings;
using host::DateTime;

// The file that ships with the game: tests run with the source tree's asset folder.
TEST(BuildSettingsTest, ShippedFileGivesEveryValue) {
    host::World world;
    // The capture starts before Get, so any complaint about the shipped file is caught.
    host::LogCapture log(world.log());
    const BuildSettings& s = world.Get<BuildSettings>();
    EXPECT_EQ(s.storePackageIdentifier(), "com.quenvale.barber3d");
    EXPECT_EQ(s.publisherStoreName(), "QuenvaleGames");
    EXPECT_EQ(s.feedbackAddress(), "feedback@quenvale.example");
    EXPECT_EQ(s.bannerPlacementId(), "quenvale-dev-banner");
    EXPECT_EQ(s.interstitialPlacementId(), "quenvale-dev-interstitial");
    ASSERT_TRUE(s.advertStart());
    EXPECT_EQ(s.advertStart()->ToString(), "2024-06-18 19:00:00");
    EXPECT_EQ(s.advertStart()->kind, DateTime::Kind::Local);
    // The message part runs only when the check fails, so front() isn't called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(BuildSettingsTest, BadOrMissingEntriesAreLoggedAndReadEmpty) {
    host::World world;
    BuildSettings& s = world.Get<BuildSettings>();
    // The capture starts after Get here, which keeps messages from the first load out of the
    // counts below.
    host::LogCapture log(world.log());
    s.Read(
        "# comment\n"
        "  store_package_identifier =  com.example.x  \r\n"
        "publisher_store_name\n"
        "feedback_address = \n"
        "unknown_key = 1\n"
        "banner_placement_id = a\tb\n"
        "advert_start = 2024-06-18 19:00:00\n"
        "advert_start = tomorrow\n",
        "test.cfg");
    EXPECT_EQ(s.storePackageIdentifier(), "com.example.x");
    EXPECT_EQ(s.publisherStoreName(), "");
    EXPECT_EQ(s.feedbackAddress(), "");
    EXPECT_EQ(s.bannerPlacementId(), "");
    EXPECT_EQ(s.interstitialPlacementId(), "");
    // The last valid moment stands.
    ASSERT_TRUE(s.advertStart());
    EXPECT_EQ(s.advertStart()->ToString(), "2024-06-18 19:00:00");
    EXPECT_TRUE(log.Contains("test.cfg:3: ignored \"publisher_store_name\""));
    EXPECT_TRUE(log.Contains("test.cfg:4: ignored \"feedback_address =\""));
    EXPECT_TRUE(log.Contains("test.cfg:5: ignored \"unknown_key = 1\""));
    EXPECT_TRUE(log.Contains("test.cfg:6: ignored"));
    EXPECT_TRUE(log.Contains("test.cfg:8: ignored \"advert_start = tomorrow\""));
    // A key gets this one summary line whether its entry was refused or, like the interstitial
    // one, isn't in the text at all.
    for (const char* key : {"publisher_store_name", "feedback_address", "banner_placement_id",
                            "interstitial_placement_id"})
        EXPECT_EQ(log.Count(std::string("test.cfg: no valid ") + key), 1) << key;
    EXPECT_EQ(log.Count("test.cfg: no valid store_package_identifier"), 0);

    // Reading again starts from nothing.
    s.Read("", "empty.cfg");
    EXPECT_EQ(s.storePackageIdentifier(), "");
    EXPECT_FALSE(s.advertStart());
}

TEST(BuildSettingsTest, MissingFileLeavesEverythingEmpty) {
    host::World world;
    // The root must change before the first Get, which is what reads the file.
    world.resources().SetAssetRoot("/nonexistent-quenvale-assets");
    host::LogCapture log(world.log());
    const BuildSettings& s = world.Get<BuildSettings>();
    EXPECT_EQ(s.storePackageIdentifier(), "");
    EXPECT_FALSE(s.advertStart());
    EXPECT_TRUE(log.Contains("Resource not found: \"build-settings.cfg\""));
    EXPECT_TRUE(log.Contains("build-settings.cfg: no valid advert_start"));
}
