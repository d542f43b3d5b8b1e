/*
 * Opens the menu scenes listed in kMenuScreens at several screen sizes and fails if a visible
 * button or the coin total sticks out past an edge. Each size is one run of the same parameterised
 * test: it sets the size, boots the game, puts a level and task in place, then loads the scenes in
 * turn. Outside gathers the names of offending objects, using MeantHidden to pass over those
 * expected to be out of sight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/MenuScenesFixture.h"
#include "content/MenuScreens.h"
#include "core/Utility.h"
#include "host/Button.h"
#include "host/Screen.h"
#include "levels/LevelController.h"

namespace {

struct ScreenSize {
    const char* name;
    int width;
    int height;
};

class ScreenLayout : public MenuScenesFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // Objects below these are meant to be partly or wholly out of sight: the pages beyond the
    // window and the closed settings panel.
    static bool MeantHidden(const host::SceneObject& object) {
        // The walk starts at the parent, so an object that is itself named Pages or SettingsPanel
        // is still checked; what hangs below it at any depth is let off.
        for (const host::SceneObject* o = object.parent(); o; o = o->parent())
            if (o->name() == "Pages" || o->name() == "SettingsPanel") return true;
        return false;
    }

    // Every button showing in the active scene, and the coin total, lies wholly on the screen.
    std::vector<std::string> Outside() const {
        const host::Rect screen{
            {0.0f, 0.0f},
            {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}};
        std::vector<std::string> out;
        world.ForEachObject([&](host::SceneObject& o) {
            if (!o.activeInHierarchy() || o.scene() != world.activeScene() || MeantHidden(o))
                return;
            if (!o.GetComponent<host::Button>() && o.name() != "CoinTotal") return;
            const host::Rect r = ScreenRectOf(o);
            // Half a pixel of slack absorbs rounding: on a screen 1920 wide, a right edge at
            // 1920.4 passes and one at 1920.6 is reported.
            if (r.min.x < -0.5f || r.min.y < -0.5f || r.max().x > screen.size.x + 0.5f ||
                r.max().y > screen.size.y + 0.5f)
                out.push_back(o.name());
        });
        return out;
    }
    static host::Rect ScreenRectOf(const host::SceneObject& o) {
        return Live(o.GetComponent<host::RectTransform>()).screenRect();
    }
};

TEST_P(ScreenLayout, EveryScreenKeepsItsControlsOnTheScreen) {
    // The size is set before the boot, so the scenes are built for it from the start.
    world.Get<host::Screen>().SetSize(GetParam().width, GetParam().height);
    Boot();
    LevelController& levels = Live(LevelController::instance.get());
    // Index 8 is the ninth level. The test works on a deep copy, which leaves the controller's own
    // list of levels as it was, and currentTask must then be taken from that copy.
    levels.currentLevelObjective =
        std::make_shared<LevelObjective>(levels.allLevelObjective.at(8)->DeepCopy());
    levels.currentTask = levels.currentLevelObjective->allTask.front();
    for (const std::string& scene : kMenuScreens) {
        Loader().LoadScene(scene);
        ASSERT_TRUE(RunUntilSettled(scene, 2.0f)) << scene;
        const auto outside = Outside();
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(outside.empty()) << scene << ": " << outside.front();
    }
}

// The generator puts the name into the test's own name, where GoogleTest accepts letters, digits
// and underscores, hence spellings such as Desktop16x10.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenLayout,
    ::testing::Values(ScreenSize{"Reference", 1920, 1080}, ScreenSize{"Laptop", 1280, 720},
                      ScreenSize{"Phone", 2340, 1080}, ScreenSize{"WidePhone", 2400, 1000},
                      ScreenSize{"Desktop16x10", 1680, 1050}, ScreenSize{"Tablet4x3", 2048, 1536}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
