// Start-up cost of the look: the shared parts, then each kind of resource, then the whole
// registration as the game does it.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "content/Assets.h"
#include "content/Look.h"
#include "content/sound/SoundLibrary.h"
#include "host/World.h"

namespace {

void SetAssets(host::World& world) {
    const char* dir = std::getenv("QV_ASSET_DIR");
    world.resources().SetAssetRoot(dir && *dir ? dir : "assets");
}

void BM_LookParts(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::Look());
}
BENCHMARK(BM_LookParts)->Unit(benchmark::kMillisecond);

void BM_RegisterModels(benchmark::State& state) {
    const content::Look look;
    for (auto _ : state) {
        host::World world;
        look.RegisterModels(world.resources());
    }
}
BENCHMARK(BM_RegisterModels)->Unit(benchmark::kMillisecond);

void BM_Sounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::SoundLibrary::MakeAll());
}
BENCHMARK(BM_Sounds)->Unit(benchmark::kMillisecond);

void BM_GoalPictures(benchmark::State& state) {
    const content::Look look;
    host::World world;
    SetAssets(world);
    look.RegisterModels(world.resources());
    for (auto _ : state) look.RegisterGoalPictures(world.resources(), world.log());
}
BENCHMARK(BM_GoalPictures)->Unit(benchmark::kMillisecond);

void BM_RegisterLook(benchmark::State& state) {
    for (auto _ : state) {
        host::World world;
        SetAssets(world);
        content::RegisterLook(world);
    }
}
BENCHMARK(BM_RegisterLook)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
