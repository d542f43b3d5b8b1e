// The player sees when progress is not being saved: the real game started on a save that
// cannot be read or written, headless, with the files in memory.

#include <gtest/gtest.h>

#include "app/GameBoot.h"
#include "content/ui/UiTexts.h"
#include "host/Interface.h"
#include "host/SceneObject.h"
#include "host/Screen.h"
#include "host/SettingsStore.h"
#include "host/Text.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/MemoryFileStore.h"

namespace {

class SaveProblemBannerTest : public ::testing::Test {
protected:
    void Start(const std::filesystem::path& settingsFile = "settings.txt") {
        app::StartGame(world, files, settingsFile);
        driver.Step(3);
    }
    // Drawn this frame: on some canvas's draw list with its text.
    bool BannerDrawn() {
        for (const auto& layer : world.Get<host::Interface>().DrawList())
            for (const auto& item : layer.items)
                if (const auto* text = dynamic_cast<const host::Text*>(item.graphic);
                    text && text->text == UiTexts::kProgressNotSaved)
                    return true;
        return false;
    }

    headless::MemoryFileStore files;
    host::World world;
    headless::HeadlessDriver driver{world};
};

}  // namespace

TEST_F(SaveProblemBannerTest, HiddenWhileProgressIsSaved) {
    Start();
    world.settings().SetInt("Quenvale3D_coin", 12);
    driver.Step(2);
    EXPECT_EQ(files.files.count("settings.txt"), 1u);
    EXPECT_FALSE(BannerDrawn());
}

TEST_F(SaveProblemBannerTest, ShownOverEveryScreenWhileTheSaveCannotBeRead) {
    files.files["settings.txt"] = "whatever is there";
    files.unreadable["settings.txt"] = "Permission denied";
    Start();
    EXPECT_TRUE(BannerDrawn());
    // It says so without taking touches from the screen under it.
    const host::SceneObject* banner = world.FindObject("SaveProblemBanner");
    ASSERT_NE(banner, nullptr);
    int checked = 0;
    for (const auto& layer : world.Get<host::Interface>().DrawList())
        for (const auto& item : layer.items)
            if (&item.graphic->object() == banner) {
                EXPECT_NE(world.Get<host::Interface>().Raycast(item.rect.center()), item.graphic);
                ++checked;
            }
    EXPECT_EQ(checked, 1);
    // Still there after a scene change.
    world.LoadSceneNow("LevelSelection");
    driver.Step(2);
    EXPECT_TRUE(BannerDrawn());
}

TEST_F(SaveProblemBannerTest, ShownWhileWritesFailAndGoneOnceOneSucceeds) {
    Start();
    files.writeFailure = "write: No space left on device";
    world.settings().SetInt("Quenvale3D_coin", 12);
    driver.Step(2);
    EXPECT_TRUE(BannerDrawn());
    files.writeFailure.clear();
    driver.Step(2);
    EXPECT_FALSE(BannerDrawn());
}

// No data folder was found: nothing the player does is kept.
TEST_F(SaveProblemBannerTest, ShownWhenThereIsNowhereToSave) {
    Start({});
    world.settings().SetInt("Quenvale3D_coin", 12);
    driver.Step(2);
    EXPECT_TRUE(files.files.empty());
    EXPECT_TRUE(BannerDrawn());
}
