// How the settings store treats a save it cannot trust: unreadable, damaged, of the wrong
// type, or not writable. The files live in memory, where each fault can be planted exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Log.h"
#include "host/SettingsStore.h"
#include "platform/headless/MemoryFileStore.h"

using namespace host;
using namespace std::string_literals;

namespace {

// Each test opens the store on files itself, and the loops reopen the same store: Open drops what
// was held in memory before, so no round sees the values of the last. Contents sit in a map from
// path to text, so a test can compare a save byte for byte and count the files.
class SettingsStoreSavesTest : public ::testing::Test {
protected:
    const std::filesystem::path file = "data/settings.txt";
    const std::filesystem::path backup = SettingsStore::BackupOf(file);
    const std::string progress =
        SettingsStore::Serialize({{"Quenvale3D_coin", 4200}, {"Quenvale3D_Level_Number_3", 1}});

    Log log;
    LogCapture capture{log};
    headless::MemoryFileStore files;
    SettingsStore store{log};
};

}  // namespace

TEST_F(SettingsStoreSavesTest, AnUnreadableSaveIsLeftAloneAndTheGamePlaysOnInMemory) {
    for (const std::string why : {"Permission denied", "Input/output error", "not a regular file"}) {
        SCOPED_TRACE(why);
        for (const bool withBackup : {false, true}) {
            files.files = {{file, progress}};
            if (withBackup) files.files[backup] = progress;
            // The bytes stay in the map but reading them fails with this text, so the save may
            // well be whole. Writing over it would destroy progress that merely could not be read.
            files.unreadable = {{file, why}};
            files.replaceCount = 0;
            capture.Clear();

            store.Open(files, file);
            EXPECT_EQ(store.GetInt("Quenvale3D_coin", 0), withBackup ? 4200 : 0);
            store.SetInt("Quenvale3D_coin", 5);
            store.Flush();
            store.Save();

            EXPECT_EQ(store.GetInt("Quenvale3D_coin", 0), 5) << "plays on in memory";
            EXPECT_EQ(files.replaceCount, 0) << "nothing is written while the save is unreadable";
            EXPECT_EQ(files.files.at(file), progress);
            EXPECT_EQ(files.files.size(), withBackup ? 2u : 1u) << "nothing moved aside";
            EXPECT_TRUE(store.saveFailing());
            // One line covers the opening, the change and both attempts to write. ASSERT stops the
            // test before lines()[0] is read from an empty list.
            ASSERT_EQ(capture.lines().size(), 1u);
            const std::string& line = capture.lines()[0];
            EXPECT_NE(line.find("cannot be read (" + why + ")"), std::string::npos) << line;
            EXPECT_NE(line.find("progress will not be saved"), std::string::npos) << line;
            // Unreadable and damaged are kept apart: a damaged save is moved aside, an unreadable
            // one stays where it is.
            EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
            EXPECT_EQ(line.find("started from the backup") != std::string::npos, withBackup)
                << line;
        }
    }
}

// One flipped byte anywhere in the save must not cost the progress the backup holds.
TEST_F(SettingsStoreSavesTest, ADamagedSaveStartsFromTheBackupAndSaysSo) {
    for (const size_t at : {size_t{0}, size_t{25}, progress.size() / 2, progress.size() - 3}) {
        SCOPED_TRACE(at);
        std::string damaged = progress;
        // Flipping one bit guarantees a different byte and leaves the length alone, so the size
        // cannot give the damage away, whichever offset is hit.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        // Replacing the whole map also removes the file moved aside in the previous round, so none
        // named corrupt-1 exists yet.
        files.files = {{file, damaged}, {backup, progress}};
        capture.Clear();

        store.Open(files, file);
        EXPECT_EQ(store.GetInt("Quenvale3D_coin", 0), 4200);
        EXPECT_EQ(store.GetInt("Quenvale3D_Level_Number_3", 0), 1);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0], "Settings file \"data/settings.txt\" is damaged; moved it to "
                                      "\"data/settings.txt.corrupt-1\" and started from the "
                                      "backup \"data/settings.txt.backup\"");
        EXPECT_EQ(files.files.at("data/settings.txt.corrupt-1"), damaged);

        // The backup's values go back into the save without waiting for a change.
        EXPECT_TRUE(store.dirty());
        store.Flush();
        EXPECT_EQ(files.files.at(file), progress);
        EXPECT_FALSE(store.saveFailing());
    }
}

TEST_F(SettingsStoreSavesTest, WithoutAWholeBackupADamagedSaveStartsEmpty) {
    // "missing" stands for no backup file at all; the others are contents. The header line alone
    // does not count as a whole file.
    for (const std::string badBackup : {"missing", "", "quenvale-settings 1\n", "junk"}) {
        SCOPED_TRACE(badBackup);
        // The save breaks off without a final newline; accepting it would turn a longer number
        // such as 4200 into 42 coins.
        files.files = {{file, "quenvale-settings 1\ni\tQuenvale3D_coin\t42"}};
        if (badBackup != "missing") files.files[backup] = badBackup;
        capture.Clear();
        store.Open(files, file);
        EXPECT_FALSE(store.HasKey("Quenvale3D_coin"));
        // Nothing was recovered, so there is nothing to write back, unlike after a start from the
        // backup.
        EXPECT_FALSE(store.dirty());
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find("started with empty settings"), std::string::npos);
        EXPECT_TRUE(files.files.count("data/settings.txt.corrupt-1"));
        files.files.clear();
    }
}

TEST_F(SettingsStoreSavesTest, EveryWriteKeepsTheBackupInStepWithTheSave) {
    store.Open(files, file);
    store.SetInt("Quenvale3D_coin", 10);
    store.Flush();
    EXPECT_EQ(files.files.at(backup), files.files.at(file));
    store.SetString("LAST_STATE", "Shop");
    store.Flush();
    // The second write shows that the backup holds the newest state, not the one before it.
    EXPECT_EQ(files.files.at(backup), files.files.at(file));
    SettingsStore::Entries fromBackup;
    ASSERT_TRUE(SettingsStore::Parse(files.files.at(backup), fromBackup));
    EXPECT_EQ(std::get<std::string>(fromBackup.at("LAST_STATE")), "Shop");
}

TEST_F(SettingsStoreSavesTest, AFailingWriteShowsUntilAWriteSucceeds) {
    store.Open(files, file);
    EXPECT_FALSE(store.saveFailing());
    files.writeFailure = "write: File too large";
    store.SetInt("Quenvale3D_coin", 10);
    store.Flush();
    EXPECT_TRUE(store.saveFailing());
    EXPECT_TRUE(store.dirty());
    files.writeFailure.clear();
    // The failed write left the store dirty, so this Flush tries again without another SetInt.
    store.Flush();
    EXPECT_FALSE(store.saveFailing());
    EXPECT_FALSE(store.dirty());
}

// Coins stored as text read as the default, and the next write replaces them: said once.
TEST_F(SettingsStoreSavesTest, AValueOfTheWrongTypeIsLoggedOncePerKey) {
    // One entry of each stored type, each read below as another. No conversion takes place: the
    // int 7 is not returned as 7.0.
    files.files = {{file, SettingsStore::Serialize({{"Quenvale3D_coin", "4200"s},
                                                    {"volume", 7},
                                                    {"name", 0.5f}})}};
    store.Open(files, file);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(store.GetInt("Quenvale3D_coin", 0), 0);
        EXPECT_EQ(store.GetFloat("volume", 1.5f), 1.5f);
        EXPECT_EQ(store.GetString("name", "Barber"), "Barber");
    }
    // Nine reads give three lines, in the order of the first reads rather than of the sorted keys.
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{
                  "Setting \"Quenvale3D_coin\" is stored as text but read as int; using the "
                  "default 0",
                  "Setting \"volume\" is stored as int but read as float; using the default 1.5",
                  "Setting \"name\" is stored as float but read as text; using the default "
                  "\"Barber\""}));
}
