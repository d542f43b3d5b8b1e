// Cost of the contact phase for a beard: N small piece volumes that stay put, and one capsule
// tool sweeping across them every frame. Two layouts: the pieces packed ever finer on one
// head-sized patch (the tool then touches more pieces the more there are), and pieces at one
// spacing on a patch that grows with their number (the tool touches as many whatever N is).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "host/CapsuleVolume.h"
#include "host/Physics.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"
#include "host/World.h"

using namespace host;

namespace {

constexpr float kPatch = 0.2f;        // edge of the head-sized patch, world units
constexpr float kHeadRadius = 0.12f;  // curvature of the patch
constexpr float kFrame = 1.0f / 60.0f;

float Surface(float x, float y) {
    return -(x * x + y * y) / (2.0f * kHeadRadius);
}

enum class Layout { OnePatch, OneSpacing };

struct Beard {
    World world;
    SceneObject* head = nullptr;
    SceneObject* tool = nullptr;
    float patch = kPatch;
    int frame = 0;

    Beard(int pieces, Layout layout) {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> jitter(-0.5f, 0.5f);
        head = &world.CreateObject("head");
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(pieces))));
        // One spacing: that of 2,000 pieces on the head-sized patch.
        const float spacing = layout == Layout::OnePatch ? kPatch / static_cast<float>(side)
                                                         : kPatch / std::sqrt(2000.0f);
        patch = spacing * static_cast<float>(side);
        for (int i = 0; i < pieces; ++i) {
            const float x =
                (static_cast<float>(i % side) + 0.5f + jitter(rng)) * spacing - patch / 2;
            const float y =
                (static_cast<float>(i / side) + 0.5f + jitter(rng)) * spacing - patch / 2;
            SceneObject& piece = head->CreateChild("piece");
            piece.SetLocalPosition({x, y, Surface(x, y)});
            piece.AddComponent<SphereVolume>(0.5f * spacing);
        }
        tool = &world.CreateObject("tool");
        tool->AddComponent<CapsuleVolume>(0.01f, 0.06f, CapsuleVolume::Axis::Y);
        MoveTool();
        for (int i = 0; i < 3; ++i) world.RunFrame(kFrame);  // registration and first pairs
    }

    // Back and forth across the patch, 6 mm a frame.
    void MoveTool() {
        const float travel = std::fmod(static_cast<float>(frame++) * 0.006f, 2.0f * patch);
        const float x = (travel < patch ? travel : 2.0f * patch - travel) - patch / 2;
        tool->SetPosition({x, 0.0f, Surface(x, 0.0f)});
    }
};

// Counts the enters delivered, to show what the tool actually touched.
class EnterCounter : public Component {
public:
    explicit EnterCounter(long& count) : count_(count) {}

protected:
    void OnContact(ContactVolume&) override { ++count_; }

private:
    long& count_;
};

void ToolSweep(benchmark::State& state, Layout layout) {
    Beard beard(static_cast<int>(state.range(0)), layout);
    long enters = 0;
    beard.tool->AddComponent<EnterCounter>(enters);
    for (auto _ : state) {
        beard.MoveTool();
        beard.world.RunFrame(kFrame);
    }
    state.counters["enters/frame"] =
        benchmark::Counter(static_cast<double>(enters) / static_cast<double>(state.iterations()));
}

void BM_ContactsToolSweepOnePatch(benchmark::State& state) {
    ToolSweep(state, Layout::OnePatch);
}
BENCHMARK(BM_ContactsToolSweepOnePatch)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);

void BM_ContactsToolSweepOneSpacing(benchmark::State& state) {
    ToolSweep(state, Layout::OneSpacing);
}
BENCHMARK(BM_ContactsToolSweepOneSpacing)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);

// The whole head turns: every piece moves (allowed to cost in proportion to the pieces).
void BM_ContactsHeadTurn(benchmark::State& state) {
    Beard beard(static_cast<int>(state.range(0)), Layout::OnePatch);
    for (auto _ : state) {
        beard.head->Rotate({0.0f, 0.5f, 0.0f});
        beard.world.RunFrame(kFrame);
    }
}
BENCHMARK(BM_ContactsHeadTurn)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// A touch-down's ray cast into the beard.
void BM_RaycastBeard(benchmark::State& state) {
    Beard beard(static_cast<int>(state.range(0)), Layout::OnePatch);
    Physics& physics = beard.world.Get<Physics>();
    RaycastHit hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(physics.Raycast({0.01f, 0.02f, 1.0f}, {0, 0, -1}, 10.0f, hit));
}
BENCHMARK(BM_RaycastBeard)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
