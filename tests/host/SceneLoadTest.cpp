#include <gtest/gtest.h>

#include <algorithm>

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

// ---- scenes built a slice a frame ----------------------------------------------------------

namespace {

// Counts its every-frame hooks: the scene on screen while another is being built.
class Ticker : public Component {
public:
    int frames = 0;

protected:
    void OnFrame() override { ++frames; }
};

// Two rooms, the second built by a part of its own in two slices: four slices in all.
SceneBuild BuildLamps(Scene& scene) {
    scene.CreateRoot("lamp1");
    co_await NextSlice{};
    scene.CreateRoot("lamp2");
}

SceneBuild BuildHall(Scene& scene, World&) {
    scene.CreateRoot("hall").AddComponent<Marker>();
    co_await NextSlice{};
    co_await BuildLamps(scene);
    co_await NextSlice{};
    scene.CreateRoot("door");
}

class SlicedLoadTest : public SceneLoadTest {
protected:
    void SetUp() override {
        SceneLoadTest::SetUp();
        world.RegisterSlicedScene("Hall", &BuildHall);
        world.RegisterScene("Yard", [](Scene& s, World&) { s.CreateRoot("yardThing"); });
        world.SetSlicedBuilds(true);
    }
    std::vector<std::string> Roots() const {
        std::vector<std::string> names;
        for (const auto& r : world.activeScene()->roots()) names.push_back(r->name());
        return names;
    }
};

}  // namespace

TEST_F(SlicedLoadTest, TheSceneOnScreenRunsUntilTheLastSliceThenGivesWay) {
    world.LoadSceneNow("Menu");
    auto& ticker = world.FindObject("menuThing")->AddComponent<Ticker>();
    driver.Step();
    world.LoadScene("Hall");
    // The build starts in the frame of the request, with none of its slices; they end in
    // frames 2 to 5 after it, and the hall arrives in the fifth.
    for (int frame = 1; frame <= 4; ++frame) {
        driver.Step();
        EXPECT_EQ(world.activeSceneName(), "Menu") << "frame " << frame;
        ASSERT_NE(world.sceneUnderWay(), nullptr);
        EXPECT_EQ(world.sceneUnderWay()->roots().size(), static_cast<size_t>(frame - 1));
        EXPECT_EQ(world.FindObject("hall"), nullptr) << "nothing of the hall is live before it is whole";
    }
    const int menuFrames = ticker.frames;
    driver.Step();
    EXPECT_EQ(menuFrames, 5) << "the menu's hooks ran in every frame of the build";
    EXPECT_EQ(world.sceneUnderWay(), nullptr);
    EXPECT_EQ(world.activeSceneName(), "Hall");
    EXPECT_EQ(world.FindObject("menuThing"), nullptr);
    EXPECT_EQ(Roots(), (std::vector<std::string>{"hall", "lamp1", "lamp2", "door"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu:single", "Hall:single"}));
}

TEST_F(SlicedLoadTest, InOneGoTheSameBuilderMakesTheSameSceneInOneFrame) {
    world.SetSlicedBuilds(false);
    world.LoadSceneNow("Menu");
    world.LoadScene("Hall");
    driver.Step();
    EXPECT_EQ(world.activeSceneName(), "Hall");
    EXPECT_EQ(Roots(), (std::vector<std::string>{"hall", "lamp1", "lamp2", "door"}));
    // Loading now is always in one go.
    world.SetSlicedBuilds(true);
    world.LoadSceneNow("Hall");
    EXPECT_EQ(Roots(), (std::vector<std::string>{"hall", "lamp1", "lamp2", "door"}));
}

TEST_F(SlicedLoadTest, LoadsAskedForDuringABuildFollowItInOrder) {
    world.LoadSceneNow("Menu");
    world.LoadScene("Hall");
    driver.Step();
    world.LoadScene("Yard");
    world.LoadScene("Shop", LoadSceneMode::Additive);
    driver.Step(4);
    EXPECT_EQ(world.activeSceneName(), "Hall") << "the yard waits for the hall";
    // A start or a slice a frame: the yard starts in the frame after the hall's last slice,
    // its only slice follows, then the shop's start and slice.
    driver.Step(2);
    EXPECT_EQ(world.activeSceneName(), "Yard");
    driver.Step();
    EXPECT_EQ(world.FindObject("shopThing"), nullptr);
    driver.Step();
    EXPECT_NE(world.FindObject("shopThing"), nullptr);
    EXPECT_EQ(world.FindObject("hall"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu:single", "Hall:single", "Yard:single", "Shop:additive"}));
}

// The backend's preparer is asked after every slice, told so, and in each frame after the
// last; it holds the whole scene back until it is done, but never for longer than the world
// allows.
TEST_F(SlicedLoadTest, TheSceneWaitsForItsPreparerWithinALimit) {
    for (const int needed : {6, 1000}) {
        SCOPED_TRACE(needed);
        world.LoadSceneNow("Menu");
        std::vector<bool> afterSlices;
        world.SetScenePreparer([&](const Scene& scene, bool afterSlice) {
            EXPECT_EQ(scene.name(), "Hall");
            afterSlices.push_back(afterSlice);
            return std::ssize(afterSlices) >= needed;
        });
        world.LoadScene("Hall");
        int frames = 0;
        while (world.activeSceneName() != "Hall" && frames < 2000) {
            driver.Step();
            ++frames;
        }
        // The start, four slices, then as many frames as the preparer takes, within the limit.
        EXPECT_EQ(frames, needed == 6 ? 7 : 5 + World::kMostFramesPreparing);
        ASSERT_EQ(std::ssize(afterSlices), frames - 1) << "not asked in the frame of the start";
        EXPECT_EQ(std::count(afterSlices.begin(), afterSlices.begin() + 4, true), 4);
        EXPECT_EQ(std::count(afterSlices.begin() + 4, afterSlices.end(), true), 0);
        EXPECT_EQ(Roots(), (std::vector<std::string>{"hall", "lamp1", "lamp2", "door"}));
        world.SetScenePreparer({});
    }
}

namespace {

// Notes how often the backend's warmer had been asked by the time its first-frame hook ran.
class FirstFrameNote : public Component {
public:
    static inline const std::vector<int>* asked = nullptr;
    static inline int askedAtFirstFrame = -1;

protected:
    void OnFirstFrame() override { askedAtFirstFrame = static_cast<int>(asked->size()); }
};

}  // namespace

// A scene built in slices warms up from the frame after the one that ran its first-frame
// hooks until the backend's warmer is done, within a limit; the scene-loaded hook already
// sees it warming, so a loader can wait for it.
TEST_F(SlicedLoadTest, ASceneThatCameToLifeWarmsUpAfterItsFirstFrameWithinALimit) {
    world.RegisterSlicedScene("Porch", [](Scene& scene, World&) -> SceneBuild {
        scene.CreateRoot("porch").AddComponent<FirstFrameNote>();
        co_await NextSlice{};
        scene.CreateRoot("step");
    });
    for (const int needed : {3, 1000}) {
        SCOPED_TRACE(needed);
        world.LoadSceneNow("Menu");
        std::vector<int> asked;
        FirstFrameNote::asked = &asked;
        world.SetSceneWarmer([&](const Scene& scene, int frame) {
            EXPECT_EQ(scene.name(), "Porch");
            asked.push_back(frame);
            return frame + 1 >= needed;
        });
        bool warmingWhenLoaded = false;
        world.sceneLoaded.Add(this, [&](Scene& s, LoadSceneMode) {
            warmingWhenLoaded = world.sceneWarming() == &s;
        });
        world.LoadScene("Porch");
        ASSERT_TRUE(driver.RunUntil([&] { return world.activeSceneName() == "Porch"; }, 10));
        EXPECT_TRUE(warmingWhenLoaded);
        EXPECT_TRUE(asked.empty()) << "nothing warms before the scene is live";
        driver.Step();
        EXPECT_EQ(FirstFrameNote::askedAtFirstFrame, 0);
        EXPECT_TRUE(asked.empty()) << "the frame of the first-frame hooks is left to them";
        int frames = 0;
        while (world.sceneWarming() && frames < 100) {
            driver.Step();
            ++frames;
        }
        const int expected = needed == 3 ? 3 : World::kMostFramesWarming;
        EXPECT_EQ(frames, expected);
        ASSERT_EQ(static_cast<int>(asked.size()), expected);
        for (int i = 0; i < expected; ++i) EXPECT_EQ(asked[static_cast<size_t>(i)], i);
        world.sceneLoaded.Remove(this);
        world.SetSceneWarmer({});
    }
}

// Only a scene built in slices warms up, and one unloaded while warming stops it.
TEST_F(SlicedLoadTest, LoadsInOneGoNeverWarmAndAnUnloadEndsTheWarmUp) {
    std::vector<std::string> asked;
    world.SetSceneWarmer([&](const Scene& scene, int) {
        asked.push_back(scene.name());
        return scene.name() != "Shop";
    });
    world.SetSlicedBuilds(false);
    world.LoadSceneNow("Hall");
    world.LoadScene("Menu");
    driver.Step(3);
    EXPECT_EQ(world.sceneWarming(), nullptr);
    EXPECT_TRUE(asked.empty());

    world.SetSlicedBuilds(true);
    world.LoadScene("Hall");
    ASSERT_TRUE(driver.RunUntil([&] { return world.activeSceneName() == "Hall"; }, 10));
    driver.Step(2);
    EXPECT_EQ(world.sceneWarming(), nullptr);
    world.LoadScene("Shop", LoadSceneMode::Additive);
    driver.Step(5);
    ASSERT_NE(world.sceneWarming(), nullptr);
    world.UnloadScene("Shop");
    driver.Step();
    EXPECT_EQ(world.sceneWarming(), nullptr);
    driver.Step(3);
    // Asked once for the hall, and for the shop up to the frame that unloaded it.
    EXPECT_EQ(asked, (std::vector<std::string>{"Hall", "Shop", "Shop", "Shop"}));
    world.SetSceneWarmer({});
}
