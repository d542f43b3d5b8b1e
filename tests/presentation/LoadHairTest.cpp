/*
 * Checks which hair model is put on the head for a level and that the game manager then collects
 * from that model. The fixture registers two templates and a scene whose manager starts with an
 * authored parent; `Open` selects the level first and loads the scene second, and the tests read
 * the parent the manager ends up with.
 */
#include <gtest/gtest.h>

#include <string>

#include "PresentationFixture.h"
#include "core/GameManager.h"
#include "host/Log.h"
#include "host/SceneObject.h"
#include "host/Template.h"
#include "presentation/LoadHair.h"

namespace {

class LoadHairTest : public PresentationFixture {
protected:
    LoadHairTest() {
        for (const char* name : {"HairForTask2", "HairForOtherTask"}) {
            world.resources().Register(std::string("Hair/") + name,
                                       host::Template::Make(name, [](host::SceneObject& root) {
                                           // A nested child lets the test see that the whole model
                                           // arrived, not just its root.
                                           root.CreateChild("Model").CreateChild("Hair 0");
                                       }));
        }
        world.RegisterScene("HairCut", [this](host::Scene& scene, host::World&) {
            host::SceneObject& manager = scene.CreateRoot("GameManager");
            // Named unlike either model, so the parent's name alone tells whether it was replaced.
            manager.AddComponent<GameManager>().beardParent = &scene.CreateRoot("AuthoredBeard");
            auto& hair = scene.CreateRoot("Head").AddComponent<LoadHair>();
            hair.pathForTask2 = "Hair/HairForTask2";
            // Read when the scene is built, so a test can change `otherPath` up to its call of
            // `Open`.
            hair.pathForOtherTask = otherPath;
        });
    }

    void Open(int level) {
        PlayLevel(level, {TaskType::HairCut});
        world.LoadSceneNow("HairCut");
        driver.Step();
    }

    std::string otherPath = "Hair/HairForOtherTask";
};

struct HairCase {
    int level;
    const char* model;
};

class HairModel : public LoadHairTest, public ::testing::WithParamInterface<HairCase> {};

TEST_P(HairModel, LevelPicksTheModelAndTheGameManagerCollectsFromIt) {
    Open(GetParam().level);
    GameManager* manager = GameManager::instance.get();
    ASSERT_NE(manager, nullptr);
    host::SceneObject* parent = manager->beardParent.get();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->name(), GetParam().model);
    // The model is authored in the space of the object that loads it.
    EXPECT_EQ(parent->parent(), world.FindObject("Head"));
    EXPECT_TRUE(parent->activeInHierarchy());
    EXPECT_NE(parent->FindDescendant("Hair 0"), nullptr);
    // Exactly one model was put on the head.
    int models = 0;
    // Searches the whole world, so a second model left anywhere is counted; each match adds 1.
    world.ForEachObject([&](host::SceneObject& o) {
        models += o.name() == "HairForTask2" || o.name() == "HairForOtherTask";
    });
    EXPECT_EQ(models, 1);
}

// Levels 7, 19, 20 and 23 take the first model. Their neighbours 6, 8 and 21 take the other, which
// shows that the choice is a list of levels and not a range.
INSTANTIATE_TEST_SUITE_P(
    Levels, HairModel,
    ::testing::Values(HairCase{7, "HairForTask2"}, HairCase{19, "HairForTask2"},
                      HairCase{20, "HairForTask2"}, HairCase{23, "HairForTask2"},
                      HairCase{8, "HairForOtherTask"}, HairCase{6, "HairForOtherTask"},
                      HairCase{21, "HairForOtherTask"}),
    [](const auto& c) { return "level_" + std::to_string(c.param.level); });

TEST_F(LoadHairTest, MissingModelIsLoggedAndTheAuthoredParentStays) {
    otherPath = "Hair/Missing";
    // Installed before `Open`, because the message is written while the scene starts.
    host::LogCapture log(world.log());
    Open(8);
    EXPECT_TRUE(log.Contains("No hair model at Hair/Missing"));
    GameManager* manager = GameManager::instance.get();
    ASSERT_NE(manager, nullptr);
    host::SceneObject* parent = manager->beardParent.get();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->name(), "AuthoredBeard");
}

}  // namespace
