// The player's language: the text table holds both languages for every authored text, every
// screen built in English shows no Chinese, and the choice follows the stored switch, else the
// device's locale.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/LookWorld.h"
#include "content/MenuScenesFixture.h"
#include "content/MenuScreens.h"
#include "content/scenes/GameplayScenes.h"
#include "content/scenes/GameplaySceneTable.h"
#include "content/ui/TextTable.h"
#include "core/Utility.h"
#include "host/SettingsStore.h"
#include "host/Text.h"
#include "host/Texts.h"
#include "levels/LevelController.h"

namespace {

using content::TextTable;

// The Chinese text identifies an entry, so it may appear once: insert reports false in its second
// member when the text is already in the set. An English text that still holds a Chinese character
// fails as well as an empty one.
TEST(TextTableTest, EveryEntryHasBothLanguagesOnce) {
    std::set<std::string_view> seen;
    for (const content::TextEntry& entry : TextTable::All()) {
        SCOPED_TRACE(std::string(entry.chinese));
        EXPECT_TRUE(host::Texts::HasChinese(entry.chinese)) << "authored in Chinese";
        EXPECT_FALSE(entry.english.empty());
        EXPECT_FALSE(host::Texts::HasChinese(entry.english));
        EXPECT_TRUE(seen.insert(entry.chinese).second) << "listed twice";
    }
}

// A stored "zh" or "en" beats the locale: en_GB with "zh" gives Chinese. A stored value that is
// neither, such as "fr", counts as no choice, so zh_CN still gives Chinese. An empty locale and
// "C" give English.
TEST(TextTableTest, TheLocaleChoosesUnlessThePlayerHasChosen) {
    struct Case {
        const char* locale;
        const char* stored;
        host::Language expected;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", "", host::Language::Chinese}, {"zh-TW", "", host::Language::Chinese},
        {"en_US.UTF-8", "", host::Language::English}, {"C", "", host::Language::English},
        {"", "", host::Language::English},            {"en_GB", "zh", host::Language::Chinese},
        {"zh_CN", "en", host::Language::English},     {"zh_CN", "fr", host::Language::Chinese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.stored);
        // A new world for each case, so no stored choice or language carries over from the case
        // before.
        host::World world;
        static_cast<host::FakeAppServices&>(world.app()).locale = c.locale;
        // An empty string in the table means that nothing is stored: the key stays absent instead
        // of being set to an empty value.
        if (*c.stored) world.settings().SetString(std::string(host::Texts::kSettingsKey), c.stored);
        TextTable::ChooseLanguage(world);
        EXPECT_EQ(world.Get<host::Texts>().language(), c.expected);
    }
}

class InEnglish : public MenuScenesFixture {
protected:
    // The gameplay scenes are registered here so that the test can load them by name beside the
    // menu screens. The language is set before a test calls Boot, so the first screen already
    // opens in it.
    InEnglish() {
        LookWorld::RegisterModels(world);
        content::RegisterGameplayScenes(world);
        world.Get<host::Texts>().SetLanguage(host::Language::English);
    }
    // Every text of every object, shown or not, that still holds Chinese.
    std::vector<std::string> ChineseLeft() const {
        std::vector<std::string> out;
        // Each hit is kept as "name: text", so when the list is compared with an empty one the
        // failure names the objects at fault.
        world.ForEachObject([&](host::SceneObject& o) {
            if (const auto* text = o.GetComponent<host::Text>())
                if (host::Texts::HasChinese(text->text)) out.push_back(o.name() + ": " + text->text);
        });
        return out;
    }
    int TextCount() const {
        int n = 0;
        world.ForEachObject([&](host::SceneObject& o) { n += o.GetComponent<host::Text>() != nullptr; });
        return n;
    }
    // Puts the controller in the state of a level whose first task was just completed at 0.9.
    // Levels count from 1, so level 3 is read from index 2, and a number outside the list makes
    // at() throw. The level is copied first because its task is marked below, and it needs at
    // least one task for front() to be valid.
    void Choose(int levelNumber) {
        LevelController& levels = Live(LevelController::instance.get());
        levels.currentLevelObjective = std::make_shared<LevelObjective>(
            levels.allLevelObjective.at(static_cast<size_t>(levelNumber - 1))->DeepCopy());
        levels.taskCounter = 0;
        levels.currentTask = levels.currentLevelObjective->allTask.front();
        levels.currentTask->status = Utility::COMPLETE;
        levels.currentTask->percentageDone = 0.9f;
    }
};

TEST_F(InEnglish, EveryScreenShowsNoChinese) {
    Boot();
    std::vector<std::string> scenes = kMenuScreens;
    for (const GameplaySceneRow& row : GameplaySceneTable::All()) scenes.push_back(row.name);
    int texts = 0;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        // The level is chosen before the load, so the scene finds a current level and task when it
        // starts.
        Choose(scene == "Animation" ? 1 : 3);
        Loader().LoadScene(scene);
        ASSERT_TRUE(RunUntilSettled(scene, 3.0f));
        driver.RunSeconds(1.0f);
        EXPECT_EQ(world.activeSceneName(), scene);
        EXPECT_EQ(ChineseLeft(), std::vector<std::string>{});
        texts += TextCount();
    }
    // ChineseLeft is also empty when no text is found at all, so this total keeps the test from
    // passing on blank screens.
    EXPECT_GT(texts, 400) << "the screens' texts were looked at";
    // Searching backwards from position 0 can match only at the start of the line, so npos means
    // the line does not begin with this message.
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.rfind("No translation", 0), std::string::npos) << line;
}

// The settings panel's switch: the menu opens again in the other language, which is stored.
TEST_F(InEnglish, TheSettingsSwitchChangesTheLanguageAndStoresIt) {
    // Undoes the English set by the constructor, so that the first switch goes from Chinese to
    // English.
    world.Get<host::Texts>().SetLanguage(host::Language::Chinese);
    Boot();
    EXPECT_EQ(Get<host::Text>("Subtitle").text, "快乐理发店");
    Tap("SettingButton");
    driver.RunSeconds(0.6f);
    EXPECT_EQ(Find("LanguageButton").FindChild("Caption")->GetComponent<host::Text>()->text,
              "中文");
    Tap("LanguageButton");
    // Waits for the text as well as for the subtitle to be shown, since the old menu's subtitle
    // satisfies Shown before the switch takes effect.
    ASSERT_TRUE(driver.RunUntil([&] { return Shown("Subtitle") &&
                                             Get<host::Text>("Subtitle").text == "Happy Barbershop"; },
                                300));
    ASSERT_TRUE(RunUntilSettled("MainMenu"));
    EXPECT_EQ(world.settings().GetString(std::string(host::Texts::kSettingsKey), ""), "en");
    EXPECT_EQ(Find("LanguageButton").FindChild("Caption")->GetComponent<host::Text>()->text,
              "English");
    // The menu has been opened anew, so the panel must be opened again before its button can be
    // tapped for the way back.
    Tap("SettingButton");
    driver.RunSeconds(0.6f);
    Tap("LanguageButton");
    ASSERT_TRUE(driver.RunUntil([&] { return Shown("Subtitle") &&
                                             Get<host::Text>("Subtitle").text == "快乐理发店"; },
                                300));
    EXPECT_EQ(world.settings().GetString(std::string(host::Texts::kSettingsKey), ""), "zh");
}

}  // namespace
