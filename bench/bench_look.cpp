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

// Every clip made, as a game that plays each of them once pays over its run.
void BM_Sounds(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& [path, clip] : content::SoundLibrary::MakeAll())
            benchmark::DoNotOptimize(clip->samples().data());
}
BENCHMARK(BM_Sounds)->Unit(benchmark::kMillisecond);

// The longest single clip made when first played: a music track.
void BM_OneMusicTrack(benchmark::State& state) {
    for (auto _ : state) {
        const auto clips = content::SoundLibrary::MakeAll();
        benchmark::DoNotOptimize(clips.back().second->samples().data());
    }
}
BENCHMARK(BM_OneMusicTrack)->Unit(benchmark::kMillisecond);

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
