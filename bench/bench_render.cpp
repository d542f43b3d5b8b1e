// Frames per second and draw calls of a demo barbershop scene at 1280 x 720 through the
// desktop renderer: a lit head with closing eyelids, 2,000 beard pieces (long and trimmed), a
// razor, a mirror with its reflection pass, a foam spray and an interface panel with Chinese
// texts. Starts its own Xvfb when DISPLAY is unset. For the two-core bar run it as
//   LP_NUM_THREADS=2 taskset -c 0,1 build/<dir>/bench/bench_render
// The 3D scene's resolution is the backend's own choice (on a software renderer it follows the
// frame time; scene_scale reports where it settled); QV_BENCH_SCENE_SCALE=1 (or any fraction)
// fixes it instead. Each frame is waited for before the next starts.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "BenchWindow.h"
#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Image.h"
#include "host/Light.h"
#include "host/Lighting.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/ParticleEffect.h"
#include "host/RectTransform.h"
#include "host/Routine.h"
#include "host/SceneObject.h"
#include "host/ScreenCapture.h"
#include "host/SkinnedMeshRenderer.h"
#include "host/Text.h"
#include "host/World.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/UvSphere.h"
#include "presentation/MirrorReflection1.h"

namespace {

using host::Vec3;
using host::Vec4;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kPieces = 2000;
constexpr int kBeardLayer = 8;

// A tuft: a cylinder tapering to a point, standing on y = 0 up to y = 1.
std::shared_ptr<host::Mesh> Tuft(int sides) {
    auto mesh = std::make_shared<host::Mesh>();
    for (int i = 0; i < sides; ++i) {
        const float a = 2.0f * host::kPi * static_cast<float>(i) / static_cast<float>(sides);
        mesh->positions.emplace_back(std::cos(a), 0.0f, std::sin(a));
        mesh->positions.emplace_back(0.35f * std::cos(a), 0.7f, 0.35f * std::sin(a));
    }
    mesh->positions.emplace_back(0.0f, 1.0f, 0.0f);
    const auto tip = static_cast<std::uint32_t>(2 * sides);
    for (int i = 0; i < sides; ++i) {
        const auto b0 = static_cast<std::uint32_t>(2 * i), t0 = b0 + 1;
        const auto b1 = static_cast<std::uint32_t>(2 * ((i + 1) % sides)), t1 = b1 + 1;
        mesh->indices.insert(mesh->indices.end(), {b0, t0, b1, b1, t0, t1, t0, tip, t1});
    }
    mesh->RecalculateNormals();
    mesh->Apply();
    return mesh;
}

std::shared_ptr<host::Mesh> Box() {
    auto mesh = std::make_shared<host::Mesh>();
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        const float sign = face % 2 ? 1.0f : -1.0f;
        Vec3 n(0.0f), u(0.0f), v(0.0f);
        n[axis] = sign;
        u[(axis + 1) % 3] = 1.0f;
        v[(axis + 2) % 3] = 1.0f;
        if (sign < 0) std::swap(u, v);
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        for (const auto& [a, b] :
             {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}})
            mesh->positions.push_back(0.5f *
                                      (n + u * static_cast<float>(a) + v * static_cast<float>(b)));
        mesh->indices.insert(mesh->indices.end(),
                             {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->Apply();
    return mesh;
}

std::shared_ptr<host::Material> Lit(const Vec4& color, float gloss = 0.2f) {
    auto m = host::Material::Make("lit", "Lit");
    m->SetColor(color);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

host::SceneObject& Place(host::World& world, const std::shared_ptr<host::Mesh>& mesh,
                         std::shared_ptr<host::Material> material, const Vec3& position,
                         const Vec3& scale, const Vec3& euler = Vec3(0.0f)) {
    host::SceneObject& o = world.CreateObject("part");
    o.SetPosition(position);
    o.SetLocalScale(scale);
    o.SetEulerAngles(euler);
    o.AddComponent<host::MeshRenderer>(mesh, std::move(material));
    return o;
}

void BuildRoom(host::World& world) {
    auto box = Box();
    Place(world, box, Lit(Vec4(0.55f, 0.36f, 0.22f, 1)), {0, -2.05f, 0}, {12, 0.1f, 12});  // floor
    Place(world, box, Lit(Vec4(0.86f, 0.78f, 0.66f, 1)), {0, 1, 6}, {12, 6, 0.1f});   // mirror wall
    Place(world, box, Lit(Vec4(0.70f, 0.62f, 0.52f, 1)), {0, 1, -6}, {12, 6, 0.1f});  // wall behind
    Place(world, box, Lit(Vec4(0.80f, 0.70f, 0.60f, 1)), {-6, 1, 0}, {0.1f, 6, 12});  // side wall
    Place(world, box, Lit(Vec4(0.25f, 0.25f, 0.28f, 1), 0.6f), {0, -1.4f, 0.3f},
          {1.6f, 0.2f, 1.2f});  // chair
    Place(world, box, Lit(Vec4(0.92f, 0.92f, 0.95f, 1)), {0, -1.15f, 0},
          {2.2f, 0.3f, 1.4f});  // towel
    // The razor: handle and open blade.
    Place(world, box, Lit(Vec4(0.2f, 0.15f, 0.1f, 1)), {1.4f, -0.3f, -0.9f}, {0.12f, 0.7f, 0.06f},
          {0, 0, 30});
    Place(world, box, Lit(Vec4(0.85f, 0.87f, 0.9f, 1), 0.9f), {1.22f, 0.15f, -0.9f},
          {0.08f, 0.5f, 0.02f}, {0, 0, 30});
}

void BuildHead(host::World& world) {
    auto head = desktop_test::UvSphere(48, 64);
    host::BlendShape eyesClosed{"eyes", std::vector<Vec3>(head->positions.size(), Vec3(0.0f)), {}};
    for (size_t i = 0; i < head->positions.size(); ++i)
        if (head->positions[i].y > 0.2f && head->positions[i].z < -0.6f)
            eyesClosed.deltaPositions[i].y = -0.05f;
    head->AddBlendShape(eyesClosed);
    host::SceneObject& o = world.CreateObject("head");
    auto& face =
        o.AddComponent<host::SkinnedMeshRenderer>(head, Lit(Vec4(0.93f, 0.74f, 0.62f, 1), 0.35f));
    face.SetBlendShapeWeight(0, 60.0f);

    // Beard pieces out of the skin along its normal over the lower face; every third is trimmed.
    auto tuft = Tuft(6);
    auto longHair = host::Material::Make("long", "Hair");
    longHair->SetColor(Vec4(0.28f, 0.18f, 0.11f, 1));
    auto shortHair = host::Material::Make("short", "Hair");
    shortHair->SetColor(Vec4(0.28f, 0.18f, 0.11f, 1));
    shortHair->SetFloat("_Length", 0.4f);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < kPieces;) {
        // Evenly over the sphere, kept where a beard grows: the lower front, facing the camera.
        const Vec3 v(unit(random), unit(random), unit(random));
        const float length = glm::length(v);
        if (length > 1.0f || length < 0.1f) continue;
        const Vec3 normal = v / length;
        if (normal.y > -0.1f || normal.z > 0.25f) continue;
        ++i;
        host::SceneObject& piece = world.CreateObject("piece");
        piece.SetPosition(normal * 0.98f);
        piece.SetRotation(host::Quat(Vec3(0, 1, 0), glm::normalize(normal)));
        piece.SetLocalScale({0.018f, 0.12f, 0.018f});
        piece.AddComponent<host::MeshRenderer>(tuft, i % 3 ? longHair : shortHair);
        // As in the game: the beard has a layer of its own that the mirror behind the head
        // leaves out.
        piece.SetLayer(kBeardLayer);
    }
}

void BuildMirror(host::World& world) {
    // The game's mirror on the wall the customer faces: a plane facing its up axis, turned
    // toward the room.
    auto plane = std::make_shared<host::Mesh>();
    plane->positions = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    plane->indices = {0, 3, 2, 0, 2, 1};
    plane->Apply();
    host::SceneObject& mirror = Place(world, plane, host::Material::Make("glass", "Mirror"),
                                      {0, 0.6f, 5.9f}, {5, 1, 3}, {-90, 0, 0});
    mirror.AddComponent<MirrorReflection1>().m_ReflectLayers = ~(1 << kBeardLayer);
}

void BuildLightsAndCamera(host::World& world) {
    host::SceneObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.SetPosition({0.4f, 0.4f, -3.4f});
    cam.LookAt({0, -0.1f, 0});
    auto& camera = cam.AddComponent<host::Camera>();
    camera.clearFlags = host::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Vec4(0.3f, 0.25f, 0.2f, 1);
    world.Get<host::Lighting>().ambientColor = Vec3(0.30f, 0.26f, 0.22f);
    auto light = [&](const Vec3& euler, const Vec3& color, float intensity) {
        host::SceneObject& o = world.CreateObject("light");
        o.SetEulerAngles(euler);
        o.AddComponent<host::Light>(host::Light::Type::Directional, color, intensity);
    };
    light({35, 40, 0}, {1.0f, 0.95f, 0.86f}, 0.8f);   // key, front-left
    light({10, -60, 0}, {0.55f, 0.6f, 0.7f}, 0.25f);  // fill

    host::SceneObject& spray = world.CreateObject("foam");
    spray.SetPosition({-0.9f, -0.4f, -0.8f});
    spray.SetEulerAngles({0, 60, 0});
    auto& effect = spray.AddComponent<host::ParticleEffect>();
    effect.emissionRate = 80.0f;
    effect.lifetime = 1.0f;
    effect.startSpeed = 0.6f;
    effect.startSize = 0.08f;
    effect.startColor = Vec4(1, 1, 1, 0.8f);
    effect.Play();
}

void BuildInterface(host::World& world) {
    host::SceneObject& root = world.CreateObject("canvas");
    root.AddComponent<host::Canvas>();
    auto element = [&](Vec4 anchors, host::Vec2 position, host::Vec2 size) -> host::SceneObject& {
        host::SceneObject& o = root.CreateChild("element");
        auto& rt = o.AddComponent<host::RectTransform>();
        rt.anchorMin = {anchors.x, anchors.y};
        rt.anchorMax = {anchors.z, anchors.w};
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return o;
    };
    auto text = [&](host::SceneObject& o, const char* s, int size) {
        auto& t = o.AddComponent<host::Text>();
        t.text = s;
        t.fontSize = size;
        t.color = Vec4(1.0f);
        t.alignment = host::Text::Alignment::MiddleCenter;
    };
    element({0.5f, 1, 0.5f, 1}, {0, -70}, {900, 110}).AddComponent<host::Image>().color =
        Vec4(0.15f, 0.1f, 0.08f, 0.75f);
    text(element({0.5f, 1, 0.5f, 1}, {-250, -70}, {400, 100}), "关卡 : 5", 64);
    auto& timer = element({0.5f, 1, 0.5f, 1}, {250, -70}, {300, 40}).AddComponent<host::Image>();
    timer.type = host::Image::Type::Filled;
    timer.fillMethod = host::Image::FillMethod::Horizontal;
    timer.SetFillAmount(0.6f);
    timer.color = Vec4(0.4f, 0.85f, 0.4f, 1);
    for (int i = 0; i < 5; ++i) {
        auto& button =
            element({0.5f, 0, 0.5f, 0}, {-480.0f + 240.0f * static_cast<float>(i), 120}, {200, 200})
                .AddComponent<host::Image>();
        button.color = Vec4(0.95f, 0.9f, 0.8f, 0.9f);
    }
    text(element({0.5f, 0.5f, 0.5f, 0.5f}, {0, 300}, {800, 100}), "任务完成", 72);
}

// Takes the next frame's picture at its end, as the game does.
class FrameGrab : public host::Component {
public:
    std::shared_ptr<host::Texture> picture;
    host::Routine Grab() {
        co_await host::EndOfFrame{};
        picture = world().Get<host::ScreenCapture>().CaptureScreen(kWidth, kHeight);
    }
};

// With QV_BENCH_PICTURE naming a file, the demo's frame is written there (PPM) to look at.
void SavePicture(desktop::DesktopBackend& backend, host::World& world) {
    const char* path = std::getenv("QV_BENCH_PICTURE");
    if (!path || !*path) return;
    auto& grab = world.CreateObject("grab").AddComponent<FrameGrab>();
    grab.StartRoutine(grab.Grab());
    backend.RunFrame(1.0f / 60.0f);
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << kWidth << " " << kHeight << "\n255\n";
    const auto& px = grab.picture->pixels();
    for (int y = kHeight - 1; y >= 0; --y)
        out.write(reinterpret_cast<const char*>(&px[static_cast<size_t>(y) * kWidth * 3]),
                  kWidth * 3);
}

void BM_DemoSceneFrame(benchmark::State& state) {
    BenchWindow window(state, kWidth, kHeight);
    if (!window.open()) return;
    desktop::DesktopBackend& backend = window.backend();
    std::fprintf(stderr, "%s\n", backend.context().c_str());
    host::World world;
    backend.Attach(world);
    BuildRoom(world);
    BuildHead(world);
    BuildMirror(world);
    BuildLightsAndCamera(world);
    BuildInterface(world);
    // A second of frames first: glyphs baked, meshes uploaded, the scene's resolution settled.
    for (int i = 0; i < 60; ++i) backend.RunFrame(1.0f / 60.0f);
    // Every thread of the process, the software renderer's included: the work a frame takes,
    // whatever else the machine is doing at the time.
    auto processSeconds = [] {
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        auto s = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
        };
        return s(use.ru_utime) + s(use.ru_stime);
    };
    const double cpuBefore = processSeconds();
    for (auto _ : state) {
        backend.RunFrame(1.0f / 60.0f);
        backend.Finish();
    }
    const double cpuPerFrame =
        (processSeconds() - cpuBefore) / static_cast<double>(state.iterations());
    window.Report(state);
    state.counters["cpu_ms_per_frame"] = 1000.0 * cpuPerFrame;
    SavePicture(backend, world);
    backend.Detach();
}
BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
