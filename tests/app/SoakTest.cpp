// A soak of the real game: 20,000 frames of random taps, drags and back keys on every kind of
// screen, visited again and again. Run in the sanitizer build it is also a hunt for memory
// errors, and LeakSanitizer checks at exit that nothing was left behind; here it checks that
// the number of scene objects on a screen levels off instead of growing with every visit.
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ScriptedPlay.h"
#include "core/Utility.h"
#include "levels/LevelController.h"
#include "menus/SceneManagement.h"

namespace {

class Soak : public ScriptedPlay {
protected:
    // A way onto one screen, from wherever the random input left the game.
    struct Entry {
        std::string name;
        std::function<bool()> go;  // false when the screen could not be reached
    };

    bool Load(const std::string& scene) {
        world.time().SetTimeScale(1.0f);
        if (world.FindLoadedScene(Utility::SHOP) && world.activeSceneName() != Utility::SHOP)
            world.UnloadScene(Utility::SHOP);  // a shop opened over gameplay
        SceneManagement::instance->LoadScene(scene);
        return Ready(scene);
    }
    bool Ready(const std::string& scene) {
        return driver.RunUntil([&] { return app::SceneReady(world, scene); }, 600);
    }
    // A level's first task through the task list's Next button, into its gameplay scene.
    bool Level(int n) {
        if (!Load(Utility::LEVEL_SELECTION)) return false;
        LevelController::instance->LevelButtonClicked(n);
        if (!Ready(Utility::LEVEL_TASK)) return false;
        return PlayText("tap @NextButton\nwait 2s\n") == 0 &&
               world.activeSceneName() != Utility::LEVEL_TASK;
    }

    size_t ObjectCount() const {
        size_t n = 0;
        world.ForEachObject([&](host::SceneObject&) { ++n; });
        return n;
    }

    // One frame's worth of random input, then a few frames of play.
    void RandomInput(std::mt19937& rng) {
        std::uniform_real_distribution<float> x(0.0f, 1920.0f), y(0.0f, 1080.0f);
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        const host::Vec2 at{x(rng), y(rng)};
        if (roll < 55) {
            driver.Tap(at);
            driver.Step(2);
        } else if (roll < 90) {
            const int frames = std::uniform_int_distribution<int>(2, 40)(rng);
            driver.Drag(at, {x(rng), y(rng)}, frames);
            driver.Step(frames + 2);
        } else if (roll < 95) {
            driver.BackKey();
            driver.Step(1);
        } else {
            driver.Step(std::uniform_int_distribution<int>(1, 30)(rng));
        }
    }
};

TEST_F(Soak, TwentyThousandFramesOfRandomInputOnEveryScreenLevelOff) {
    const std::vector<Entry> tour = {
        {"MainMenu", [&] { return Load(Utility::MAIN_MENU); }},
        {"LevelSelection", [&] { return Load(Utility::LEVEL_SELECTION); }},
        {"Shop", [&] { return Load(Utility::SHOP); }},
        {"a beard cut", [&] { return Level(2); }},
        {"Task Complete", [&] { return Load(Utility::TASK_COMPLETE); }},
        {"a hair cut in steps", [&] { return Level(8); }},
        {"a wash", [&] { return Level(36); }},
        {"a long beard", [&] { return Level(12); }},
        {"a hair cut to a shape", [&] { return Level(30); }},
        {"LevelTask",
         [&] {
             if (!Load(Utility::LEVEL_SELECTION)) return false;
             LevelController::instance->LevelButtonClicked(3);
             return Ready(Utility::LEVEL_TASK);
         }},
    };
    constexpr int kFrames = 20000;
    constexpr int kFramesPerVisit = 500;  // 40 visits: every screen four times
    std::mt19937 rng(14);
    std::map<std::string, std::vector<size_t>> counts;  // objects on arrival, per visit
    size_t visit = 0;
    while (world.time().frameCount() < kFrames) {
        const Entry& entry = tour[visit++ % tour.size()];
        const int start = world.time().frameCount();
        ASSERT_TRUE(entry.go()) << "could not reach " << entry.name << " on visit " << visit
                                << "; active: " << world.activeSceneName();
        counts[entry.name].push_back(ObjectCount());
        while (world.time().frameCount() - start < kFramesPerVisit) RandomInput(rng);
    }
    ASSERT_GE(world.time().frameCount(), kFrames);
    for (const auto& [screen, seen] : counts) {
        ASSERT_GE(seen.size(), 3u) << screen;
        // Later visits may find a few more objects (pooled effects, a pop-up), never a
        // growing pile: the last visit holds no more than the second plus a tenth.
        EXPECT_LE(seen.back(), seen[1] + seen[1] / 10)
            << screen << ": " << ::testing::PrintToString(seen);
    }
}

}  // namespace
