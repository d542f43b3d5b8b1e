// Costs of the render model's per-frame CPU work: mixing a face's blend shapes and stepping a
// busy particle spray.
#include <benchmark/benchmark.h>

#include <cmath>

#include "host/Mesh.h"
#include "host/ParticleEffect.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

// Builds a mesh of the requested vertex count along a helix, then times only the blending; setup
// stays outside the loop.
void BM_MeshBlendTwoShapes(benchmark::State& state) {
    const auto vertices = static_cast<size_t>(state.range(0));
    host::Mesh mesh;
    for (size_t i = 0; i < vertices; ++i) {
        const float a = static_cast<float>(i) * 0.01f;
        mesh.positions.emplace_back(std::cos(a), std::sin(a), a);
        mesh.normals.emplace_back(0.0f, 0.0f, 1.0f);
    }
    // Each shape carries one position delta and one normal delta per vertex, so these arrays must
    // stay as long as the mesh's own.
    for (const char* name : {"eyesClosed", "pain"})
        mesh.AddBlendShape({name, std::vector<host::Vec3>(vertices, host::Vec3(0.01f)),
                            std::vector<host::Vec3>(vertices, host::Vec3(0.1f, 0.0f, 0.0f))});
    // Declared outside the loop so that iterations can reuse their storage.
    std::vector<host::Vec3> positions, normals;
    for (auto _ : state) {
        mesh.Blend({60.0f, 30.0f}, positions, normals);
        benchmark::DoNotOptimize(positions.data());
    }
    // Items are vertices, not blends: 10 iterations over 2000 vertices count as 20000.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(vertices));
}
BENCHMARK(BM_MeshBlendTwoShapes)->Arg(2000)->Arg(20000);

void BM_FrameWithParticleSprays(benchmark::State& state) {
    host::World world;
    world.RegisterScene("S", [&](host::Scene& s, host::World&) {
        for (int i = 0; i < state.range(0); ++i) {
            auto& e = s.CreateRoot("spray").AddComponent<host::ParticleEffect>();
            // At 200 a second, a spray needs at least one second to reach its limit of 200, which
            // the untimed warm-up steps must cover.
            e.emissionRate = 200.0f;
            e.maxParticles = 200;
            e.gravity = host::Vec3(0, -9.8f, 0);
            e.playOnEnable = true;
        }
    });
    world.LoadSceneNow("S");
    headless::HeadlessDriver driver(world);
    driver.Step(90);  // every spray at its particle limit
    for (auto _ : state) driver.Step();
}
// The argument is the number of sprays, so 10 allows up to 2000 particles in all.
BENCHMARK(BM_FrameWithParticleSprays)->Arg(1)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
