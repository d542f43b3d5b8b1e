// Frames per second and draw calls of the game's own "BeardCut" gameplay scene (the customer,
// the room, the tools, the beard) at 1280 x 720 through the desktop renderer, once its opening
// camera move is over. Starts its own Xvfb when DISPLAY is unset. For the two-core bar run it as
//   LP_NUM_THREADS=2 taskset -c 0,1 build/<dir>/bench/bench_gameplay_render
// QV_BENCH_SCENE_SCALE fixes the 3D scene's resolution (else the backend picks it, reported
// as scene_scale). Each frame is waited for before the next starts.
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "content/Content.h"
#include "host/World.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void BM_GameplaySceneFrame(benchmark::State& state) {
    BenchWindow window(state, kWidth, kHeight);
    if (!window.open()) return;
    desktop::DesktopBackend& backend = window.backend();
    host::World world;
    world.resources().SetAssetRoot(QV_DEFAULT_ASSET_DIR);
    content::Install(world);
    world.LoadSceneNow("BeardCut");
    backend.Attach(world);
    // Three seconds of game first: the camera's approach to the face, the resolution settled.
    for (int i = 0; i < 180; ++i) backend.RunFrame(1.0f / 60.0f);
    for (auto _ : state) {
        backend.RunFrame(1.0f / 60.0f);
        backend.Finish();
    }
    window.Report(state);
    backend.Detach();
}
BENCHMARK(BM_GameplaySceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
