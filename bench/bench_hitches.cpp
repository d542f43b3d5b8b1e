// Hitches a player feels: the game started cold up to its first menu frame, and the longest
// frame of each scene change, from the request to load it until it has played a second.
//
//   bench_hitches [--windowed] [--sliced] [--frames]
//
// --sliced builds scenes a slice a frame, as the web game and the game played in its window
// do; --windowed always does. --frames also prints each timed frame on standard error: the
// change, the frame's number in it, the active scene, milliseconds, and with --windowed the
// cameras drawn and the 3D scene's width, to find which frames make a change's longest.
// Headless, frames are the game's own work, timed in the process's processor time (steady on a
// busy machine: headless is one thread); with --windowed (on a virtual display when none is
// set) they are drawn too, by the GL's own threads, and timed on the wall clock. Prints one
// table line per measure, then the process's peak memory. A timing command, not a test: it
// asserts nothing.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "app/GameState.h"
#include "app/ScriptRunner.h"
#include "core/Utility.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "menus/SceneManagement.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/MemoryFileStore.h"

#ifdef QV_HAS_DESKTOP
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/XvfbDisplay.h"
#endif

namespace {

// Milliseconds on the wall clock, or of the process's processor time.
double NowMs(bool wallClock) {
    if (wallClock)
        return std::chrono::duration<double, std::milli>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

class Session {
public:
    // Headless without `frame`, timed in processor time; with it, each frame is drawn and
    // timed on the wall clock.
    explicit Session(std::function<void(float)> frame) : wallClock_(static_cast<bool>(frame)) {
        if (frame) driver_.RunFramesWith(std::move(frame));
    }
    double NowMs() const { return ::NowMs(wallClock_); }
    // Told of each timed frame: the change's name, the frame's number in it, milliseconds.
    std::function<void(const std::string&, int, double)> onFrame;
    host::World& world() { return world_; }
    headless::HeadlessDriver& driver() { return driver_; }

    // Starts the game and runs its first frame; milliseconds taken.
    double Start(const std::function<void()>& beforeFirstFrame) {
        if (const char* assets = std::getenv("QV_ASSET_DIR"); !assets || !*assets)
            world_.resources().SetAssetRoot(QV_DEFAULT_ASSET_DIR);
        const double t0 = NowMs();
        app::StartGame(world_, files_, "settings.txt");
        if (beforeFirstFrame) beforeFirstFrame();
        driver_.Step();
        return NowMs() - t0;
    }

    // The longest frame from `go` until `scene` (empty: the gameplay scene the task list
    // picks) is ready and has run a second.
    double LongestFrameInto(const std::string& what, const std::string& scene,
                            const std::function<void()>& go) {
        const auto arrived = [&] {
            const std::string active = world_.activeSceneName();
            if (!scene.empty()) return app::SceneReady(world_, scene);
            return active != Utility::LEVEL_TASK && app::SceneReady(world_, active);
        };
        double longest = 0.0;
        int frame = 0;
        const auto timed = [&] {
            const double t0 = NowMs();
            driver_.Step();
            const double ms = NowMs() - t0;
            longest = std::max(longest, ms);
            if (onFrame) onFrame(what, ++frame, ms);
        };
        go();
        for (int i = 0; i < 900 && !arrived(); ++i) timed();
        for (int i = 0; i < 60; ++i) timed();
        return longest;
    }

    void Load(const std::string& scene) { SceneManagement::instance->LoadScene(scene); }
    // Level selection, then level n's task list.
    void TaskList(int n) {
        Load(Utility::LEVEL_SELECTION);
        driver_.RunUntil([&] { return app::SceneReady(world_, Utility::LEVEL_SELECTION); }, 900);
        LevelController::instance->LevelButtonClicked(n);
        driver_.RunUntil([&] { return app::SceneReady(world_, Utility::LEVEL_TASK); }, 900);
    }
    // The task list's Next button, into the current task's gameplay scene.
    void TapNext() {
        std::ostringstream ignored;
        app::ScriptRunner runner(world_, driver_, ignored, app::GameProbe());
        std::istringstream script("tap @NextButton\n");
        runner.Run(script);
    }

private:
    bool wallClock_;
    headless::MemoryFileStore files_;
    host::World world_;
    headless::HeadlessDriver driver_{world_};
};

void Row(const char* mode, const char* what, double ms, const char* unit = "ms") {
    std::printf("| %-52s | %9.1f %s |\n", (std::string(mode) + ": " + what).c_str(), ms, unit);
}

int Run(Session& s, const char* mode, const std::function<void()>& beforeFirstFrame) {
    Row(mode, "start-up to the first menu frame", s.Start(beforeFirstFrame));
    s.driver().RunUntil([&] { return app::SceneReady(s.world(), Utility::MAIN_MENU); }, 900);
    s.driver().Step(60);
    struct Change {
        const char* what;
        std::string scene;
        std::function<void()> go;
    };
    const auto play = [&](int level) {
        return [&s, level] {
            s.TaskList(level);
            s.TapNext();
        };
    };
    const std::vector<Change> changes = {
        {"scene change into LevelSelection", Utility::LEVEL_SELECTION,
         [&] { s.Load(Utility::LEVEL_SELECTION); }},
        {"scene change into Shop", Utility::SHOP, [&] { s.Load(Utility::SHOP); }},
        {"scene change into MainMenu", Utility::MAIN_MENU, [&] { s.Load(Utility::MAIN_MENU); }},
        {"scene change into LevelTask", Utility::LEVEL_TASK,
         [&] {
             s.Load(Utility::LEVEL_SELECTION);
             s.driver().RunUntil(
                 [&] { return app::SceneReady(s.world(), Utility::LEVEL_SELECTION); }, 900);
             LevelController::instance->LevelButtonClicked(2);
         }},
        {"scene change into a beard cut (level 2)", "", [&] { s.TapNext(); }},
        {"scene change into Task Complete", Utility::TASK_COMPLETE,
         [&] { s.Load(Utility::TASK_COMPLETE); }},
        {"scene change into a hair cut (level 8)", "", play(8)},
        {"scene change into a wash (level 36)", "", play(36)},
        {"scene change into a hair shape (level 30)", "", play(30)},
        {"scene change into a long beard (level 12)", "", play(12)},
    };
    for (const Change& c : changes) Row(mode, c.what, s.LongestFrameInto(c.what, c.scene, c.go));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Row(mode, "peak memory (resident)", static_cast<double>(usage.ru_maxrss) / 1024.0, "MB");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool windowed = false, sliced = false, frames = false;
    for (int i = 1; i < argc; ++i) {
        windowed |= std::strcmp(argv[i], "--windowed") == 0;
        sliced |= std::strcmp(argv[i], "--sliced") == 0;
        frames |= std::strcmp(argv[i], "--frames") == 0;
    }
    sliced |= windowed;
    // The frame's line, with what else is known of it.
    const auto frameLine = [&](Session& s, const std::string& what, int frame, double ms,
                               const std::string& more) {
        std::fprintf(stderr, "%s | %d | %s | %.1f ms%s\n", what.c_str(), frame,
                     s.world().activeSceneName().c_str(), ms, more.c_str());
    };
    if (!windowed) {
        Session s({});
        if (frames)
            s.onFrame = [&](const std::string& what, int frame, double ms) {
                frameLine(s, what, frame, ms, "");
            };
        s.world().SetSlicedBuilds(sliced);
        return Run(s, sliced ? "headless, sliced" : "headless", {});
    }
#ifdef QV_HAS_DESKTOP
    desktop_test::XvfbDisplay display;
    if (!display.ready()) {
        std::fprintf(stderr, "bench_hitches: no display: %s\n", display.problem().c_str());
        return 1;
    }
    desktop::DesktopBackend backend;
    Session s([&](float seconds) {
        backend.RunFrame(seconds);
        backend.Finish();
    });
    s.world().SetSlicedBuilds(sliced);
    if (frames)
        s.onFrame = [&](const std::string& what, int frame, double ms) {
            const desktop::DrawStats& drawn = backend.lastFrame();
            frameLine(s, what, frame, ms,
                      " | " + std::to_string(drawn.cameras) + " cameras | " +
                          std::to_string(drawn.sceneWidth) + " wide");
        };
    // The window opens as the game does, before its first frame is drawn.
    return Run(s, "windowed", [&] {
        desktop::DesktopBackend::Options options;
        options.sound = false;
        if (!backend.Open("Quenvale bench", 1280, 720, options)) {
            std::fprintf(stderr, "bench_hitches: %s\n", backend.error().c_str());
            std::exit(1);
        }
        backend.Attach(s.world());
    });
#else
    std::fprintf(stderr, "bench_hitches: built without a window\n");
    return 1;
#endif
}
