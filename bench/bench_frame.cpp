// Cost of one gameplay frame while the razor is dragged down the beard, for beards of 500,
// 2,000 and 8,000 pieces. The beard grows in area at a constant density, so each frame's
// stroke meets about the same number of pieces whatever the beard's size; what may grow with
// the size is only the frame's own bookkeeping (contacts, touch routing, the piece list).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/GameManager.h"
#include "host/SceneObject.h"
#include "support/BarberFixture.h"
#include "tools/Razor.h"

namespace {

// A brisk downward stroke: about 5 mm of face per frame at the close-up.
constexpr float kPixelsPerFrame = 12.0f;
// The strokes stay on the part of the beard the close-up shows; the rest of a large beard
// lies beyond the screen's edges, taking part in contacts all the same.
constexpr float kStrokeHalfLength = 0.16f;
constexpr int kStrokeColumns = 8;

class RazorDrag {
public:
    explicit RazorDrag(int pieces)
        : columns_(static_cast<int>(std::lround(std::sqrt(pieces * 1.25)))),
          f_({.columns = columns_, .rows = pieces / columns_}) {
        f_.SkipApproach();
        BeginStroke();
    }

    size_t pieces() const { return f_.pieces.size(); }

    // One frame of the stroke; returns the pieces it cut.
    size_t Frame() {
        const size_t before = f_.manager->currentBeard->size();
        finger_.y -= kPixelsPerFrame;
        f_.driver.PointerMove(finger_);
        f_.driver.Step();
        return before - f_.manager->currentBeard->size();
    }
    bool StrokeDone() const { return finger_.y < bottom_; }

    // Lifts the razor and starts down the next column on a whole beard again.
    void NextStroke() {
        f_.driver.PointerUp(finger_);
        f_.driver.Step();
        f_.driver.RunUntil([this] { return !f_.razor->canLerp; }, 600);
        for (host::SceneObject* piece : f_.pieces) piece->SetActive(true);
        f_.manager->currentBeard->clear();
        f_.manager->GetAllBeardDetails();
        BeginStroke();
    }

private:
    void BeginStroke() {
        // Columns around the middle of the beard, in turn.
        const int column = columns_ / 2 - kStrokeColumns / 2 + column_;
        const float x = f_.PieceCentre(column, 0).x;
        const float z = f_.ToolPlaneZ();
        f_.PressAndMove(*f_.razor, {host::Vec3(x, kStrokeHalfLength, z)}, 1.0e6f);
        finger_ = f_.pointer();
        bottom_ = f_.ScreenOf(host::Vec3(x, -kStrokeHalfLength, z)).y;
        column_ = (column_ + 1) % kStrokeColumns;
    }

    int columns_;
    BarberFixture f_;
    int column_ = 0;
    host::Vec2 finger_{0.0f};
    float bottom_ = 0.0f;
};

void BM_FrameWhileRazorDrags(benchmark::State& state) {
    RazorDrag drag(static_cast<int>(state.range(0)));
    size_t cuts = 0;
    for (auto _ : state) {
        cuts += drag.Frame();
        if (drag.StrokeDone()) {
            state.PauseTiming();
            drag.NextStroke();
            state.ResumeTiming();
        }
    }
    state.counters["pieces"] = static_cast<double>(drag.pieces());
    state.counters["cuts/frame"] =
        benchmark::Counter(static_cast<double>(cuts), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_FrameWhileRazorDrags)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
