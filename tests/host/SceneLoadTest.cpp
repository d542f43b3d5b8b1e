#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/SceneObject.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

using namespace host;

namespace {

// A singleton that survives loads, as the sound controller and scene loader do.
class Keeper : public Component {
public:
    static inline Ref<Keeper> instance;
    int value = 0;
    int frames = 0;
    static inline int duplicatesSeenFrames = 0;

protected:
    void OnCreate() override {
        if (instance && instance.get() != this) {
            world().Destroy(object());
            return;
        }
        instance = Ref<Keeper>(this);
        world().KeepAlive(object());
    }
    void OnFrame() override {
        ++frames;
        if (instance.get() != this) ++duplicatesSeenFrames;
    }
};

class Marker : public Component {};

class SceneLoadTest : public ::testing::Test {
protected:
    World world;
    headless::HeadlessDriver driver{world};
    std::vector<std::string> loaded;

    void SetUp() override {
        Keeper::instance.reset();
        Keeper::duplicatesSeenFrames = 0;
        world.RegisterScene("Boot", [](Scene& s, World&) {
            s.CreateRoot("keeper").AddComponent<Keeper>();
            s.CreateRoot("bootThing");
        });
        world.RegisterScene("Menu", [](Scene& s, World&) { s.CreateRoot("menuThing").AddComponent<Marker>(); });
        world.RegisterScene("Shop", [](Scene& s, World&) { s.CreateRoot("shopThing"); });
        world.sceneLoaded.Add(this, [this](Scene& s, LoadSceneMode m) {
            loaded.push_back(s.name() + (m == LoadSceneMode::Single ? ":single" : ":additive"));
        });
    }
};

}  // namespace

TEST_F(SceneLoadTest, SingleLoadReplacesEverythingButKeptObjectsAtEndOfFrame) {
    world.LoadSceneNow("Boot");
    ASSERT_TRUE(Keeper::instance);
    Keeper::instance->value = 7;
    world.LoadScene("Menu");
    EXPECT_EQ(world.activeSceneName(), "Boot") << "takes effect at the end of the frame";
    driver.Step();
    EXPECT_EQ(world.activeSceneName(), "Menu");
    EXPECT_EQ(world.FindObject("bootThing"), nullptr);
    EXPECT_NE(world.FindObject("menuThing"), nullptr);
    ASSERT_TRUE(Keeper::instance);
    EXPECT_EQ(Keeper::instance->value, 7);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Boot:single", "Menu:single"}));
}

TEST_F(SceneLoadTest, ADuplicateSingletonDestroysItselfAndNeverRuns) {
    world.LoadSceneNow("Boot");
    Keeper* first = Keeper::instance.get();
    first->value = 3;
    driver.Step();
    world.LoadScene("Boot");
    driver.Step(3);
    EXPECT_EQ(Keeper::instance.get(), first);
    EXPECT_EQ(first->value, 3);
    EXPECT_EQ(Keeper::duplicatesSeenFrames, 0);
    int keepers = 0;
    world.ForEachObject([&](SceneObject& o) { keepers += o.GetComponent<Keeper>() ? 1 : 0; });
    EXPECT_EQ(keepers, 1);
}

TEST_F(SceneLoadTest, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyIt) {
    world.LoadSceneNow("Menu");
    world.LoadScene("Shop", LoadSceneMode::Additive);
    driver.Step();
    EXPECT_EQ(world.activeSceneName(), "Menu");
    EXPECT_NE(world.FindObject("shopThing"), nullptr);
    EXPECT_NE(world.FindObject("menuThing"), nullptr);
    EXPECT_EQ(loaded.back(), "Shop:additive");
    world.UnloadScene("Shop");
    driver.Step();
    EXPECT_EQ(world.FindObject("shopThing"), nullptr);
    EXPECT_NE(world.FindObject("menuThing"), nullptr);
    EXPECT_EQ(world.loadedScenes().size(), 1u);
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndChangesNothing) {
    world.LoadSceneNow("Menu");
    LogCapture capture(world.log());
    world.LoadScene("Nowhere");
    driver.Step();
    EXPECT_EQ(world.activeSceneName(), "Menu");
    EXPECT_TRUE(capture.Contains("Nowhere"));
}
