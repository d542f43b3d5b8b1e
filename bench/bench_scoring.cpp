// Scoring at task end on large beards, built the way a task builds them: the start and
// standing records side by side as the pieces are collected, the target read from its file.
// The target holds about half the pieces, some of them trimmed; the player cut most of the
// rest, with a few slips either way.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/TargetShape.h"
#include "core/TaskScoring.h"
#include "host/Log.h"

namespace {

struct Scene {
    BeardList allBeard, currentBeard, taskBeard;
};

Scene MakeScene(int pieces) {
    Scene scene;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int i = 0; i < pieces; ++i) {
        const std::string name = std::to_string(i);
        scene.allBeard.push_back(std::make_shared<BeardDetails>(name, BeardType::Large));
        scene.currentBeard.push_back(std::make_shared<BeardDetails>(name, BeardType::Large));
    }

    std::vector<std::string> targetLines;
    BeardList standing;
    for (const auto& piece : scene.currentBeard) {
        const bool inTarget = percent(rng) < 50;
        const bool trimmed = inTarget && percent(rng) < 30;
        if (inTarget) targetLines.push_back(piece->name + (trimmed ? "-0\n" : "-1\n"));
        if (trimmed) piece->type = BeardType::Small;
        // 5 % of the pieces end up wrong: a target piece cut or a stray piece left.
        if (inTarget != (percent(rng) < 5)) standing.push_back(piece);
    }
    scene.currentBeard = std::move(standing);

    // Target files are authored in no particular order.
    std::shuffle(targetLines.begin(), targetLines.end(), rng);
    std::string text;
    for (const auto& line : targetLines) text += line;
    host::Log log;
    scene.taskBeard = TargetShape::Read(text, "bench", log);
    return scene;
}

void BM_TaskCompletedBeardCut(benchmark::State& state) {
    const Scene scene = MakeScene(static_cast<int>(state.range(0)));
    const TaskScoring::Input input{scene.allBeard,
                                   scene.currentBeard,
                                   scene.taskBeard,
                                   12,
                                   TaskType::BeardCut,
                                   TaskType::BeardCut,
                                   0,
                                   0};
    for (auto _ : state) {
        auto result = TaskScoring::TaskCompleted(input);
        benchmark::DoNotOptimize(result);
    }
    state.counters["accuracy"] =
        static_cast<double>(TaskScoring::TaskCompleted(input).percentageDone);
    state.counters["target"] = static_cast<double>(scene.taskBeard.size());
    state.counters["standing"] = static_cast<double>(scene.currentBeard.size());
}

BENCHMARK(BM_TaskCompletedBeardCut)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
