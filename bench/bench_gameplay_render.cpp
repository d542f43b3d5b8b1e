// Frames per second, draw calls and triangles of a gameplay scene in play at 1280 x 720
// through the desktop renderer: the game started as a player starts it, level 2's long-beard
// cut opened from the menus, and the razor dragged down the beard stroke after stroke while
// frames are timed, so cuts, falling hair and the mirror are all in the frame. Starts its own
// Xvfb when DISPLAY is unset. For the two-core bar run it as
//   LP_NUM_THREADS=2 taskset -c 0,1 build/<dir>/bench/bench_gameplay_render
// QV_BENCH_SCENE_SCALE fixes the 3D scene's resolution (else the backend picks it, reported
// as scene_scale). Each frame is waited for before the next starts.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <sstream>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "app/GameBoot.h"
#include "app/GameState.h"
#include "app/ScriptRunner.h"
#include "core/Utility.h"
#include "host/Input.h"
#include "host/SettingsStore.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/MemoryFileStore.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kStrokeFrames = 40;

// From the menu to the razor in hand, the camera's approach over (1920 x 1080 points).
const char* const kToTheCut = R"(until-scene MainMenu
tap @PlayButton
until-scene LevelSelection
tap @2
until-scene LevelTask 20
tap @NextButton
until-scene LongBeardcutWithRazor
tap 40 1040
wait 4s
tap @RAZOR_1_Button
wait 3
)";

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Downward strokes over the beard, column by column, in window pixels (y up).
std::vector<float> StrokeColumns() {
    std::vector<float> xs;
    for (float x = 560.0f; x <= 730.0f; x += 17.0f) xs.push_back(x);
    return xs;
}

void BM_GameplaySceneFrame(benchmark::State& state) {
    BenchWindow window(state, kWidth, kHeight);
    if (!window.open()) return;
    desktop::DesktopBackend& backend = window.backend();
    headless::MemoryFileStore files;
    host::World world;
    // The game's diagnostic lines (a line a frame while the razor moves) would bury the
    // figures; the script's own result says whether the cut opened.
    world.log().SetSink({});
    world.resources().SetAssetRoot(QV_DEFAULT_ASSET_DIR);
    app::StartGame(world, files, {});
    world.settings().SetInt(Utility::LEVEL_NUMBER + "2", 1);
    headless::HeadlessDriver driver(world);
    std::ostringstream printed;
    app::ScriptRunner runner(world, driver, printed, app::GameProbe());
    std::istringstream script(kToTheCut);
    if (runner.Run(script) != 0) {
        state.SkipWithError(("the cut did not open: " + printed.str()).c_str());
        return;
    }
    backend.Attach(world);
    // A second of drawn frames first: the resolution settles.
    for (int i = 0; i < 60; ++i) backend.RunFrame(1.0f / 60.0f);
    host::Input& input = world.Get<host::Input>();
    const std::vector<float> columns = StrokeColumns();
    size_t column = 0;
    int frame = 0;
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        // Each stroke: press on the razor, pull it down one column of the beard, let go.
        const int step = frame++ % (kStrokeFrames + 2);
        if (step == 0) {
            if (const auto razor = runner.PositionOf("RAZOR_1")) input.PressPointer(*razor);
        } else if (step <= kStrokeFrames) {
            const float t = static_cast<float>(step) / kStrokeFrames;
            input.MovePointer({columns[column], 470.0f - 300.0f * t});
        } else if (step == kStrokeFrames + 1) {
            input.ReleasePointer({columns[column], 170.0f});
            column = (column + 1) % columns.size();
        }
        backend.RunFrame(1.0f / 60.0f);
        backend.Finish();
    }
    window.Report(state);
    // The work of a frame on every thread (the GL's own included), whatever else shares the
    // cores: on two cores of its own a frame takes at least half of this.
    state.counters["cpu_ms_per_frame"] =
        1000.0 * (ProcessCpuSeconds() - cpuBefore) / static_cast<double>(state.iterations());
    backend.Detach();
}
BENCHMARK(BM_GameplaySceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
