/*
 * Exercises a typed key-value store at three levels: reads and writes in memory, the text form
 * made by Serialize and read by Parse, and Open and Flush on real files. The fixture gives each
 * test its own log, capture and folder, so no test sees another's files. Tests of saved values set
 * them, call Flush, then Open a second store on the same path, so what it returns must come from
 * disk. Problems with files are judged by the captured log lines and by what is left in the
 * folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "host/Log.h"
#include "host/SettingsStore.h"
#include "host/TempFolder.h"
#include "platform/posix/PosixFileStore.h"

using namespace host;
namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;

// Keys and texts that collide with the file's own syntax or are not plain ASCII.
const std::vector<std::string> kTrickyTexts = {
    "",
    "COIN",
    "tab\there",
    "line\nbreak",
    "\r\n",
    "back\\slash",
    "\\n is not a newline",
    "ends with backslash\\",
    "\\x4",
    "nul\0inside"s,
    "\x01\x7f\x1f",
    "金币 理发店",
    "end\t0\t00000000",
    "quenvale-settings 1",
    "i\tCOIN\t5\n",
    "\xff\xfe not UTF-8",
};

// Compares the bytes because == is wrong for a round trip: it calls 0.0f and -0.0f equal, and a
// NaN unequal to itself.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

SettingsStore::Entries SampleEntries() {
    SettingsStore::Entries e;
    int n = 0;
    // The running number keeps keys distinct and never empty: the first text, "", is stored under
    // "s0" and the second under "s1COIN".
    for (const std::string& t : kTrickyTexts) e["s" + std::to_string(n++) + t] = t;
    e["min"] = std::numeric_limits<int>::min();
    e["max"] = std::numeric_limits<int>::max();
    e["zero"] = 0;
    // One third has no finite decimal form, so a text form that rounds too early would come back
    // as a different float.
    e["third"] = 1.0f / 3.0f;
    e["negzero"] = -0.0f;
    e["denormal"] = std::numeric_limits<float>::denorm_min();
    e["inf"] = -std::numeric_limits<float>::infinity();
    e["nan"] = std::numeric_limits<float>::quiet_NaN();
    return e;
}

// Members are built in the order written, and two depend on earlier ones: capture needs log, and
// file needs folder. Keep that order when adding fields.
class SettingsStoreTest : public ::testing::Test {
protected:
    Log log;
    LogCapture capture{log};
    posix::PosixFileStore files;
    TempFolder folder;
    // Just a path at this point; a test that needs the file on disk has to write it or flush to
    // it.
    fs::path file = folder / "settings.txt";

    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives entries in no specified order, so the names are sorted before
        // they are compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

TEST_F(SettingsStoreTest, ReadsGiveDefaultsForAbsentKeysAndValuesOnceSet) {
    SettingsStore store(log);
    EXPECT_EQ(store.GetInt("COIN", 1000), 1000);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("LAST_STATE", "MainMenu"), "MainMenu");
    // The three reads above must not have stored their defaults, or the key would now exist.
    EXPECT_FALSE(store.HasKey("COIN"));

    store.SetInt("COIN", 250);
    store.SetFloat("volume", 0.25f);
    store.SetString("LAST_STATE", "Shop");
    EXPECT_EQ(store.GetInt("COIN", 1000), 250);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.25f);
    EXPECT_EQ(store.GetString("LAST_STATE", "MainMenu"), "Shop");
    EXPECT_TRUE(store.HasKey("COIN"));

    store.DeleteKey("COIN");
    EXPECT_FALSE(store.HasKey("COIN"));
    // The default 7 is neither the deleted 250 nor the earlier default 1000, so a leftover of
    // either would show.
    EXPECT_EQ(store.GetInt("COIN", 7), 7);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_FALSE(store.HasKey("LAST_STATE"));
}

TEST_F(SettingsStoreTest, ValueOfAnotherTypeReadsAsTheDefault) {
    SettingsStore store(log);
    store.SetInt("i", 5);
    store.SetFloat("f", 5.0f);
    store.SetString("s", "5");
    // The defaults differ from 5 on purpose: a store that converted between types would return 5
    // or "5" here instead.
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);

    // Storing another type under a key replaces the old value.
    store.SetString("i", "now text");
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i", "d"), "now text");
}

TEST_F(SettingsStoreTest, TrickyKeysAndTextsRoundTripInMemory) {
    SettingsStore store(log);
    for (const std::string& key : kTrickyTexts) {
        for (const std::string& text : kTrickyTexts) {
            // Runs all 256 pairs of the 16 texts in one store, so the empty key is covered and
            // each later text has to replace the one before it.
            store.SetString(key, text);
            EXPECT_EQ(store.GetString(key, "default"), text);
        }
    }
}

TEST_F(SettingsStoreTest, SerializeAndParseRoundTripExactly) {
    const SettingsStore::Entries entries = SampleEntries();
    const std::string text = SettingsStore::Serialize(entries);
    SettingsStore::Entries back;
    ASSERT_TRUE(SettingsStore::Parse(text, back));
    EXPECT_TRUE(SettingsStore::SameEntries(entries, back));
    // Parsing and serializing again must give the same bytes, so nothing about the text may depend
    // on how the entries were first built.
    EXPECT_EQ(SettingsStore::Serialize(back), text);
    // An equality test would accept a plain zero here, so the sign bit is read directly.
    EXPECT_TRUE(std::signbit(std::get<float>(back.at("negzero"))));
    EXPECT_TRUE(std::isnan(std::get<float>(back.at("nan"))));
    EXPECT_TRUE(SameBits(std::get<float>(back.at("third")), 1.0f / 3.0f));

    SettingsStore::Entries empty;
    // A store without entries still has a text form that Parse accepts. That differs from an empty
    // text, which the truncation test expects to be refused.
    ASSERT_TRUE(SettingsStore::Parse(SettingsStore::Serialize({}), empty));
    EXPECT_TRUE(empty.empty());
}

TEST_F(SettingsStoreTest, ParseRejectsEveryTruncationAndChangedBytes) {
    const std::string text = SettingsStore::Serialize(SampleEntries());
    SettingsStore::Entries out;
    // The cut runs from 0 to one byte short of the end, so both the empty text and a text lacking
    // just its last byte must be refused.
    for (size_t cut = 0; cut < text.size(); ++cut)
        EXPECT_FALSE(SettingsStore::Parse(std::string_view(text).substr(0, cut), out)) << cut;

    // A value changed on disk, an extra line after the end, a line dropped from the middle.
    SettingsStore::Entries coins{{"COIN", 1000}, {"Sound", 1}};
    const std::string good = SettingsStore::Serialize(coins);
    ASSERT_TRUE(SettingsStore::Parse(good, out));
    std::string changed = good;
    // Four digits replace four, so the length and the line structure stay the same and only the
    // content can give the change away.
    changed.replace(changed.find("1000"), 4, "9000");
    std::string dropped = good;
    // The erased length includes the newline, so the lines around the gap stay whole and the loss
    // isn't visible as a broken line.
    dropped.erase(dropped.find("i\tSound"), std::string("i\tSound\t1\n").size());
    for (const std::string& bad : {changed, good + "i\tx\t1\n", dropped, "\n"s + good})
        EXPECT_FALSE(SettingsStore::Parse(bad, out)) << bad;
}

TEST_F(SettingsStoreTest, MissingFileIsAnEmptyStoreAndCreatesNothingUntilChanged) {
    SettingsStore store(log);
    store.Open(files, file);
    EXPECT_FALSE(store.HasKey("COIN"));
    EXPECT_FALSE(store.dirty());
    // With nothing changed since Open, the flush has to leave the disk alone; a missing file isn't
    // worth a log line either.
    store.Flush();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(SettingsStoreTest, ValuesSurviveFlushAndReopen) {
    {
        // The inner scope destroys the first store before the second opens, leaving the file as
        // the only way for values to pass between them.
        SettingsStore store(log);
        store.Open(files, file);
        // The added line break and non-ASCII character give every value something to escape or
        // preserve, even where the key is empty.
        for (const std::string& key : kTrickyTexts) store.SetString(key, key + "\n值");
        store.SetInt("RAZOR_1", -42);
        store.SetFloat("volume", 0.1f);
        EXPECT_TRUE(store.dirty());
        store.Flush();
        EXPECT_FALSE(store.dirty());
    }
    SettingsStore again(log);
    again.Open(files, file);
    for (const std::string& key : kTrickyTexts) EXPECT_EQ(again.GetString(key, "?"), key + "\n值");
    EXPECT_EQ(again.GetInt("RAZOR_1", 0), -42);
    EXPECT_TRUE(SameBits(again.GetFloat("volume", 0.0f), 0.1f));
    // Only the settings file and its backup are left: the temporary files were renamed over
    // them.
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"settings.txt", "settings.txt.backup"}));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(SettingsStoreTest, FlushWritesOnlyWhenSomethingChanged) {
    SettingsStore store(log);
    store.Open(files, file);
    store.SetInt("Sound", 1);
    store.Flush();
    // A marker the store would overwrite if it wrote.
    TempFolder::Write(file, "marker");
    store.Flush();
    store.SetInt("Sound", 1);  // same value again: nothing changed
    // Deleting a key that isn't there counts as no change, just like setting an equal value.
    store.DeleteKey("absent");
    EXPECT_FALSE(store.dirty());
    store.Flush();
    EXPECT_EQ(TempFolder::Read(file), "marker");

    store.SetInt("Sound", 0);
    store.Flush();
    SettingsStore::Entries onDisk;
    // The marker isn't a valid store, so a successful parse shows that the real change replaced
    // the whole file.
    ASSERT_TRUE(SettingsStore::Parse(TempFolder::Read(file), onDisk));
    EXPECT_EQ(std::get<int>(onDisk.at("Sound")), 0);
}

TEST_F(SettingsStoreTest, FailedWriteIsLoggedOnceAndRetried) {
    // The folder "not-yet" doesn't exist, so writing must fail until the test creates it.
    const fs::path nested = folder / "not-yet" / "settings.txt";
    SettingsStore store(log);
    store.Open(files, nested);
    store.SetInt("COIN", 5);
    store.Flush();
    // The second failure adds no log line, which keeps repeated flushes from filling the log,
    // while the store stays dirty so the value isn't forgotten.
    store.Flush();
    EXPECT_TRUE(store.dirty());
    // ASSERT rather than EXPECT, because the next line indexes the first entry and must not run on
    // an empty list.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find(nested.string()), std::string::npos);

    fs::create_directory(nested.parent_path());
    // No setter is called after the failures: the pending value alone is enough for this flush to
    // write.
    store.Flush();
    EXPECT_FALSE(store.dirty());
    SettingsStore again(log);
    again.Open(files, nested);
    EXPECT_EQ(again.GetInt("COIN", 0), 5);
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideKeptAndTheStoreStartsEmpty) {
    const std::string valid = SettingsStore::Serialize({{"COIN", 1000}, {"LAST_STATE", "Shop"s}});
    std::vector<std::string> damaged = {"garbage \x01\x02 not a store"s, "",
                                        valid.substr(0, valid.size() - 1)};
    // Four more cuts join the three cases above, so the loop runs seven times and the kept files
    // are numbered 1 to 7.
    for (size_t cut : {size_t{1}, size_t{20}, valid.size() / 2, valid.size() - 9})
        damaged.push_back(valid.substr(0, cut));

    int n = 0;
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(testing::Message() << "case " << n << ": " << bytes);
        TempFolder::Write(file, bytes);
        // Drops the lines of the previous case, so that the count of one below is about this file
        // alone.
        capture.Clear();
        SettingsStore store(log);
        store.Open(files, file);
        // The case that lacks only its last byte still contains both keys, yet neither may be
        // taken over: a damaged file is refused whole.
        EXPECT_FALSE(store.HasKey("COIN"));
        EXPECT_FALSE(store.HasKey("LAST_STATE"));
        // Earlier damaged files keep their names; each new one gets the next number.
        const fs::path aside = file.string() + ".corrupt-" + std::to_string(++n);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(TempFolder::Read(aside), bytes);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find(file.string()), std::string::npos);
        EXPECT_NE(capture.lines()[0].find(aside.string()), std::string::npos);

        // The store is usable and writes a fresh file beside the kept one.
        store.SetInt("COIN", 3);
        store.Flush();
        SettingsStore again(log);
        again.Open(files, file);
        EXPECT_EQ(again.GetInt("COIN", 0), 3);
        // Writing the new file must not touch the one set aside.
        EXPECT_EQ(TempFolder::Read(aside), bytes);
        // Without a backup, so that the next case starts empty too.
        fs::remove(file);
        fs::remove(SettingsStore::BackupOf(file));
    }
}

// A kill between mkstemp and rename leaves a temporary file; the next start clears those of
// the file and of its backup, and nothing else.
TEST_F(SettingsStoreTest, OpenClearsWhatUnfinishedWritesLeftBehind) {
    // Each name ends in ".tmp-" and six characters, the length mkstemp fills in, after the name of
    // the file or of its backup.
    const std::vector<std::string> stale = {"settings.txt.tmp-a1B2c3", "settings.txt.tmp-XXXXXX",
                                            "settings.txt.backup.tmp-zz9900"};
    // Near misses that must survive: an ending of eight characters, another file's name, an empty
    // ending and an unrelated name.
    const std::vector<std::string> kept = {"settings.txt.tmp-toolong1", "other.txt.tmp-a1B2c3",
                                           "settings.txt.tmp-", "notes.txt"};
    for (const auto& name : stale) TempFolder::Write(folder / name, "partial");
    for (const auto& name : kept) TempFolder::Write(folder / name, "keep");
    // A valid file sits among the leftovers, so clearing them must not disturb the normal load.
    TempFolder::Write(file, SettingsStore::Serialize({{"COIN", 7}}));

    SettingsStore store(log);
    store.Open(files, file);
    EXPECT_EQ(store.GetInt("COIN", 0), 7);
    std::vector<std::string> expected = kept;
    expected.push_back("settings.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(), expected);
    ASSERT_EQ(capture.lines().size(), 1u);
    // Three removals are reported together in one line.
    EXPECT_EQ(capture.lines()[0], "Removed 3 unfinished settings writes beside \"" +
                                      file.string() + "\"");
}
