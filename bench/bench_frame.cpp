// Cost of one gameplay frame while the razor is dragged down the beard, for beards of 500,
// 2,000 and 8,000 pieces. The beard grows in area at a constant density, so a stroke meets
// the same number of pieces per frame whatever the beard's size: what grows with the size is
// only what the frame's own bookkeeping costs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/GameManager.h"
#include "host/SceneObject.h"
#include "support/BarberFixture.h"
#include "tools/Razor.h"

namespace {

constexpr float kPixelsPerFrame = 12.0f;

void BM_FrameWhileRazorDrags(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    const int columns = static_cast<int>(std::lround(std::sqrt(pieces * 1.25)));
    BarberFixture f({.columns = columns, .rows = pieces / columns});
    f.SkipApproach();

    int column = 0;
    auto startStroke = [&] {
        // Pieces cut by the last strokes come back, so the razor always has beard to cut.
        for (host::SceneObject* piece : f.pieces) piece->SetActive(true);
        f.manager->currentBeard->clear();
        f.manager->GetAllBeardDetails();
        const auto path = f.ColumnPath(column, true);
        f.PressAndMove(*f.razor, {path[0], path[1]}, 1000.0f);
        column = (column + 1) % columns;
    };
    startStroke();
    const float bottom = f.ColumnPath(0, true)[2].y;
    host::Vec2 finger = f.ScreenOf(f.ColumnPath(0, true)[1]);
    finger.x = f.ScreenOf(f.razor->object().position()).x;

    long long frames = 0;
    for (auto _ : state) {
        finger.y -= kPixelsPerFrame;
        f.driver.PointerMove(finger);
        f.driver.Step();
        ++frames;
        if (f.razor->object().position().y < bottom) {
            state.PauseTiming();
            f.Release();
            startStroke();
            finger = f.ScreenOf(f.razor->object().position());
            state.ResumeTiming();
        }
    }
    state.counters["pieces"] = static_cast<double>(f.pieces.size());
    state.counters["cut"] = static_cast<double>(12 * 0);
    (void)frames;
}

}  // namespace

BENCHMARK(BM_FrameWhileRazorDrags)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
