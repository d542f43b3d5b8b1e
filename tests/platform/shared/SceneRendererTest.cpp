#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/Canvas.h"
#include "host/Image.h"
#include "host/Light.h"
#include "host/Lighting.h"
#include "host/ParticleEffect.h"
#include "host/RectTransform.h"
#include "host/RenderTexture.h"
#include "host/SceneBuild.h"
#include "host/SkinnedMeshRenderer.h"
#include "host/Sprite.h"
#include "host/Text.h"
#include "platform/desktop/DrawingFixture.h"
#include "platform/desktop/UvSphere.h"
#include "platform/shared/FrameRenderer.h"
#include "presentation/MirrorReflection1.h"

namespace desktop_test {
namespace {

const host::Vec4 kBlack(0, 0, 0, 1);
const host::Vec4 kRed(1, 0, 0, 1);
const host::Vec4 kGreen(0, 1, 0, 1);
const host::Vec4 kBlue(0, 0, 1, 1);
const Rgb kRedPx{255, 0, 0};
const Rgb kGreenPx{0, 255, 0};
const Rgb kBlackPx{0, 0, 0};

class SceneRendererTest : public DrawingFixture {
protected:
    // A fresh window showing the world, so that nothing the GL made for an earlier case
    // carries over; false when it cannot open.
    bool Reopen() {
        backend.Close();
        desktop::DesktopBackend::Options options;
        options.sound = false;
        if (!backend.Open("Quenvale test", kWidth, kHeight, options)) return false;
        backend.Attach(world);
        return true;
    }
};

// The square's centre and corners land on the pixels the camera's own projection names, for
// placements across the view.
TEST_F(SceneRendererTest, MeshLandsWhereTheCameraMathSays) {
    host::Camera& camera = MakeCamera({0, 0, -5}, kBlack);
    host::SceneObject& square = MakeSquare({0, 0, 0}, 0.6f, Unlit(kRed));
    for (const host::Vec3 at : {host::Vec3(0, 0, 0), host::Vec3(1.2f, 0.6f, 0),
                                host::Vec3(-1.5f, -0.8f, 1.0f), host::Vec3(0.4f, -1.0f, -2.0f)}) {
        SCOPED_TRACE(testing::Message() << "square at " << at.x << "," << at.y << "," << at.z);
        square.SetPosition(at);
        const auto picture = DrawFrame();
        const host::Vec3 centre = camera.WorldToScreenPoint(at);
        EXPECT_EQ(Pixel(*picture, static_cast<int>(centre.x), static_cast<int>(centre.y)), kRedPx);
        const host::Vec3 lo = camera.WorldToScreenPoint(at - host::Vec3(0.3f, 0.3f, 0));
        const host::Vec3 hi = camera.WorldToScreenPoint(at + host::Vec3(0.3f, 0.3f, 0));
        // Two pixels inside each corner are red, two outside are not.
        for (const auto& [x, y, inside] :
             {std::tuple{lo.x + 2, lo.y + 2, true}, std::tuple{hi.x - 2, hi.y - 2, true},
              std::tuple{lo.x - 2, lo.y - 2, false}, std::tuple{hi.x + 2, hi.y + 2, false}}) {
            const Rgb p = Pixel(*picture, static_cast<int>(x), static_cast<int>(y));
            EXPECT_EQ(p == kRedPx, inside) << "at pixel " << x << "," << y;
        }
        const int covered = CountNear(*picture, 0, 0, kWidth, kHeight, kRedPx, 10);
        const float expected = (hi.x - lo.x) * (hi.y - lo.y);
        EXPECT_NEAR(covered, expected, expected * 0.1f);
    }
}

// Back faces are culled; a mirrored view reverses which side that is.
TEST_F(SceneRendererTest, CullsBackFacesAndReversesForMirroredViews) {
    struct Case {
        bool facesCamera;
        bool invert;
        bool drawn;
    };
    MakeCamera({0, 0, -5}, kBlack);
    for (const Case c : {Case{true, false, true}, Case{false, false, false},
                         Case{true, true, false}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "faces camera " << c.facesCamera << ", invert " << c.invert);
        host::SceneObject& square = MakeSquare({0, 0, 0}, 1.0f, Unlit(kRed), c.facesCamera);
        world.Get<host::Lighting>().invertCulling = c.invert;
        const auto picture = DrawFrame();
        EXPECT_EQ(Pixel(*picture, kWidth / 2, kHeight / 2) == kRedPx, c.drawn);
        square.SetActive(false);
    }
    world.Get<host::Lighting>().invertCulling = false;
}

TEST_F(SceneRendererTest, CameraDrawsOnlyTheLayersInItsMask) {
    host::Camera& camera = MakeCamera({0, 0, -5}, kBlack);
    host::SceneObject& square = MakeSquare({0, 0, 0}, 1.0f, Unlit(kRed));
    square.SetLayer(3);
    struct Case {
        int mask;
        bool drawn;
    };
    for (const Case c :
         {Case{-1, true}, Case{1 << 3, true}, Case{~(1 << 3), false}, Case{0, false}}) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask);
        camera.cullingMask = c.mask;
        EXPECT_EQ(Pixel(*DrawFrame(), kWidth / 2, kHeight / 2) == kRedPx, c.drawn);
    }
}

// The default lights: a key from the front-left, so a sphere is brighter on its left, and
// no part of it is black.
TEST_F(SceneRendererTest, LitSphereIsBrighterTowardTheKeyLight) {
    host::Camera& camera = MakeCamera({0, 0, -4}, kBlack);
    const auto mesh = desktop_test::UvSphere(24, 32);
    auto material = host::Material::Make("skin", "Lit");
    material->SetColor(host::Vec4(0.8f, 0.8f, 0.8f, 1.0f));
    world.CreateObject("sphere").AddComponent<host::MeshRenderer>(mesh, material);
    const auto picture = DrawFrame();
    const host::Vec3 left = camera.WorldToScreenPoint({-0.6f, 0.2f, -0.6f});
    const host::Vec3 right = camera.WorldToScreenPoint({0.6f, 0.2f, -0.6f});
    const Rgb l = Pixel(*picture, static_cast<int>(left.x), static_cast<int>(left.y));
    const Rgb r = Pixel(*picture, static_cast<int>(right.x), static_cast<int>(right.y));
    EXPECT_GT(l[0], r[0] + 20);
    EXPECT_GT(r[0], 30) << "the side away from the key is still lit by ambient and fill";
}

// Thousands of pieces sharing a mesh and a material are one draw; every one of them shows;
// the short material's length shortens them along their own axis.
TEST_F(SceneRendererTest, PiecesSharingMeshAndMaterialAreOneDraw) {
    MakeCamera({0, 0, -10}, kBlack);
    auto tuft = std::make_shared<host::Mesh>(*Square(0.1f));
    // A tuft standing on its base: y from 0 to 0.1.
    for (auto& p : tuft->positions) p.y += 0.05f;
    tuft->Apply();
    auto longHair = host::Material::Make("long", "Hair");
    longHair->SetColor(kRed);
    auto shortHair = host::Material::Make("short", "Hair");
    shortHair->SetColor(kGreen);
    shortHair->SetFloat("_Length", 0.5f);
    const int columns = 50, rows = 40;  // 2,000 pieces
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            host::SceneObject& o = world.CreateObject("piece");
            o.SetPosition(
                {-5.0f + 0.2f * static_cast<float>(c), -4.0f + 0.2f * static_cast<float>(r), 0});
            o.AddComponent<host::MeshRenderer>(tuft, (r + c) % 2 ? shortHair : longHair);
        }
    const auto picture = DrawFrame();
    EXPECT_EQ(backend.lastFrame().drawCalls, 2);
    EXPECT_EQ(backend.lastFrame().instances, columns * rows);
    const int red = CountTinted(*picture, 0);
    const int green = CountTinted(*picture, 1);
    EXPECT_GT(red, 0);
    EXPECT_NEAR(static_cast<float>(green) / static_cast<float>(red), 0.5f, 0.12f);
}

// Copies of a small mesh are drawn as one mesh put together on the CPU and kept between
// frames: a copy that moves, one that goes and a change of the mesh all show in the next frame.
TEST_F(SceneRendererTest, PiecesDrawnTogetherFollowTheirObjectsAndMesh) {
    host::Camera& camera = MakeCamera({0, 0, -5}, kBlack);
    auto tuft = std::make_shared<host::Mesh>(*Square(0.4f));
    tuft->Apply();
    auto hair = host::Material::Make("hair", "Hair");
    hair->SetColor(kRed);
    std::vector<host::SceneObject*> pieces;
    for (int i = 0; i < 3; ++i) {
        host::SceneObject& o = world.CreateObject("piece");
        o.SetPosition({-1.0f + static_cast<float>(i), 0, 0});
        o.AddComponent<host::MeshRenderer>(tuft, hair);
        pieces.push_back(&o);
    }
    auto shows = [&](const host::Texture& picture, const host::Vec3& at) {
        const host::Vec3 p = camera.WorldToScreenPoint(at);
        return Tinted(Pixel(picture, static_cast<int>(p.x), static_cast<int>(p.y)), 0);
    };
    auto picture = DrawFrame();
    EXPECT_EQ(backend.lastFrame().drawCalls, 1);
    for (float x : {-1.0f, 0.0f, 1.0f}) EXPECT_TRUE(shows(*picture, {x, 0, 0})) << x;
    picture = DrawFrame();
    EXPECT_TRUE(shows(*picture, {-1, 0, 0})) << "drawn again unchanged";

    pieces[0]->SetPosition({-1, 1, 0});
    pieces[1]->SetActive(false);
    picture = DrawFrame();
    EXPECT_TRUE(shows(*picture, {-1, 1, 0})) << "moved";
    EXPECT_FALSE(shows(*picture, {-1, 0, 0})) << "not left behind";
    EXPECT_FALSE(shows(*picture, {0, 0, 0})) << "switched off";
    EXPECT_TRUE(shows(*picture, {1, 0, 0}));

    for (auto& p : tuft->positions) p.y -= 0.6f;
    tuft->Apply();
    picture = DrawFrame();
    EXPECT_TRUE(shows(*picture, {1, -0.6f, 0})) << "the mesh's change";
    EXPECT_FALSE(shows(*picture, {1, 0, 0}));
}

// Different meshes wearing one material are one draw, each where its object is; a change of
// one of them shows in the next frame. A see-through one keeps its own draw.
TEST_F(SceneRendererTest, MeshesSharingAMaterialAreOneDraw) {
    host::Camera& camera = MakeCamera({0, 0, -5}, kBlack);
    auto small = std::make_shared<host::Mesh>(*Square(0.4f));
    auto large = std::make_shared<host::Mesh>(*Square(0.8f));
    small->Apply();
    large->Apply();
    auto paint = host::Material::Make("paint", "Lit");
    paint->SetColor(kRed);
    auto glass = host::Material::Make("glass", "Lit");
    glass->SetColor(host::Vec4(0.0f, 1.0f, 0.0f, 0.5f));
    const std::tuple<const char*, host::Vec3, std::shared_ptr<host::Mesh>,
                     std::shared_ptr<host::Material>>
        pieces[] = {{"small", {-1, 0, 0}, small, paint},
                    {"large", {1, 0, 0}, large, paint},
                    {"glass", {0, 1.2f, 0}, large, glass}};
    for (const auto& [name, at, mesh, material] : pieces) {
        host::SceneObject& o = world.CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<host::MeshRenderer>(mesh, material);
    }
    auto shows = [&](const host::Texture& picture, const host::Vec3& at, int channel) {
        const host::Vec3 p = camera.WorldToScreenPoint(at);
        return Tinted(Pixel(picture, static_cast<int>(p.x), static_cast<int>(p.y)), channel);
    };
    auto picture = DrawFrame();
    EXPECT_EQ(backend.lastFrame().drawCalls, 2);
    EXPECT_TRUE(shows(*picture, {-1, 0, 0}, 0));
    EXPECT_TRUE(shows(*picture, {1.3f, 0, 0}, 0)) << "the large one at its own size";
    EXPECT_FALSE(shows(*picture, {-1.3f, 0, 0}, 0)) << "the small one at its own size";
    EXPECT_TRUE(shows(*picture, {0, 1.2f, 0}, 1));

    for (auto& p : small->positions) p.y -= 0.6f;
    small->Apply();
    picture = DrawFrame();
    EXPECT_TRUE(shows(*picture, {-1, -0.6f, 0}, 0)) << "the mesh's change";
    EXPECT_FALSE(shows(*picture, {-1, 0, 0}, 0));
    EXPECT_TRUE(shows(*picture, {1, 0, 0}, 0));
}

// The face's blend shapes move its vertices before drawing.
TEST_F(SceneRendererTest, BlendShapeWeightsMoveTheMesh) {
    host::Camera& camera = MakeCamera({0, 0, -5}, kBlack);
    auto mesh = Square(0.5f);
    host::BlendShape up{"up", std::vector<host::Vec3>(4, host::Vec3(0, 1, 0)), {}};
    ASSERT_TRUE(mesh->AddBlendShape(up));
    auto& face =
        world.CreateObject("face").AddComponent<host::SkinnedMeshRenderer>(mesh, Unlit(kRed));
    for (const float weight : {0.0f, 100.0f, 50.0f}) {
        SCOPED_TRACE(testing::Message() << "weight " << weight);
        face.SetBlendShapeWeight(0, weight);
        const auto picture = DrawFrame();
        const host::Vec3 at = camera.WorldToScreenPoint({0, weight / 100.0f, 0});
        EXPECT_EQ(Pixel(*picture, static_cast<int>(at.x), static_cast<int>(at.y)), kRedPx);
        const host::Vec3 away = camera.WorldToScreenPoint({0, weight / 100.0f - 0.5f, 0});
        EXPECT_EQ(Pixel(*picture, static_cast<int>(away.x), static_cast<int>(away.y)), kBlackPx);
    }
    // Weights mixed again upload only the corners; new triangles must still go up with them.
    mesh->indices = {0, 3, 2};
    mesh->Apply();
    face.SetBlendShapeWeight(0, 0.0f);
    const auto picture = DrawFrame();
    const auto at = [&](float x, float y) {
        const host::Vec3 p = camera.WorldToScreenPoint({x, y, 0});
        return Pixel(*picture, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_EQ(at(-0.15f, 0.15f), kRedPx) << "the triangle kept";
    EXPECT_EQ(at(0.15f, -0.15f), kBlackPx) << "the triangle taken out";
}

// Particles are soft dots, blended over what lies behind them.
TEST_F(SceneRendererTest, ParticlesBlendOverTheScene) {
    host::Camera& camera = MakeCamera({0, 0, -5}, kBlack);
    host::SceneObject& spray = world.CreateObject("spray");
    auto& effect = spray.AddComponent<host::ParticleEffect>();
    effect.burst = 1;
    effect.emissionRate = 0.0f;
    effect.startSpeed = 0.0f;
    effect.lifetime = 10.0f;
    effect.startSize = 1.0f;
    effect.startColor = host::Vec4(0, 0, 1, 0.5f);
    effect.endColor = effect.startColor;
    effect.Play();
    DrawFrame();  // the burst leaves on the next simulated frame
    const auto picture = DrawFrame();
    ASSERT_EQ(effect.particles().size(), 1u);
    const host::Vec3 at = camera.WorldToScreenPoint(effect.particles()[0].position);
    const Rgb centre = Pixel(*picture, static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_NEAR(centre[2], 128, 12) << "half of the blue over black";
    const host::Vec3 rim =
        camera.WorldToScreenPoint(effect.particles()[0].position + host::Vec3(0.45f, 0, 0));
    EXPECT_LT(Pixel(*picture, static_cast<int>(rim.x), static_cast<int>(rim.y))[2], centre[2] / 2);
}

// A camera drawing into a render texture, shown on a square in the main view.
TEST_F(SceneRendererTest, RenderTextureShowsWhatItsCameraDrew) {
    host::Camera& main = MakeCamera({0, 0, -5}, kBlack);
    main.depth = 1;
    host::Camera& offscreen = MakeCamera({0, 100, -5}, kBlue);
    offscreen.depth = 0;
    offscreen.targetTexture = std::make_shared<host::RenderTexture>(64, 64, 16);
    offscreen.SetAspect(1.0f);
    MakeSquare({0, 100, 0}, 1.0f, Unlit(kGreen));  // only the off-screen camera sees this
    auto screen = Unlit(host::Vec4(1.0f));
    screen->SetTexture("_MainTex", offscreen.targetTexture);
    MakeSquare({0, 0, 0}, 2.0f, screen);
    const auto picture = DrawFrame();
    const host::Vec3 centre = host::Vec3(kWidth / 2, kHeight / 2, 0);
    EXPECT_EQ(Pixel(*picture, static_cast<int>(centre.x), static_cast<int>(centre.y)), kGreenPx);
    // Near the square's edge the off-screen camera saw its blue background.
    const host::Vec3 edge = main.WorldToScreenPoint({0.9f, 0.9f, 0});
    EXPECT_EQ(Pixel(*picture, static_cast<int>(edge.x), static_cast<int>(edge.y)),
              (Rgb{0, 0, 255}));
    EXPECT_EQ(backend.lastFrame().cameras, 2);
    // Its picture is read back only when asked for, since that stalls the drawing.
    const host::Texture& copy = *offscreen.targetTexture->colorTexture();
    EXPECT_EQ(Pixel(copy, 32, 32), kBlackPx);
    offscreen.targetTexture->readBack = true;
    DrawFrame();
    EXPECT_EQ(Pixel(copy, 32, 32), kGreenPx);
    EXPECT_EQ(Pixel(copy, 2, 2), (Rgb{0, 0, 255}));
}

// The game's mirror: a square plane of side `size` at `position` facing the camera on -z.
host::SceneObject& MakeMirror(host::World& world, const host::Vec3& position, float size) {
    auto plane = std::make_shared<host::Mesh>();
    const float h = size * 0.5f;
    // A plane facing its object's up axis, turned so that up faces the camera.
    plane->positions = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    plane->indices = {0, 3, 2, 0, 2, 1};
    plane->RecalculateNormals();
    plane->Apply();
    host::SceneObject& mirror = world.CreateObject("mirror");
    mirror.SetPosition(position);
    mirror.SetEulerAngles({-90, 0, 0});
    mirror.AddComponent<host::MeshRenderer>(plane, host::Material::Make("glass", "Mirror"));
    mirror.AddComponent<MirrorReflection1>();
    return mirror;
}

// The game's mirror, drawn by this backend: it shows the object in front of it where the
// object's reflection lies, though the main camera sees only the object's back (culled); the
// rest of the mirror shows what the reflection camera cleared to.
TEST_F(SceneRendererTest, MirrorShowsTheReflectedObject) {
    host::Camera& main = MakeCamera({0, 0, -5}, kBlue);
    host::SceneObject& mirror = MakeMirror(world, {0, 0, 2}, 6.0f);
    ASSERT_NEAR(mirror.up().z, -1.0f, 1e-5f);

    // Facing the mirror, its back to the camera.
    MakeSquare({0.8f, 0.3f, 0}, 0.5f, Unlit(kRed), /*facesMinusZ=*/false);
    const auto picture = DrawFrame();
    EXPECT_EQ(backend.lastFrame().cameras, 2) << "the mirror's reflection was drawn";
    const host::Vec3 seen = main.WorldToScreenPoint({0.8f, 0.3f, 4.0f});
    EXPECT_EQ(Pixel(*picture, static_cast<int>(seen.x), static_cast<int>(seen.y)), kRedPx);
    // Where the object itself would be (were its back not culled) lies outside its smaller,
    // farther reflection: there the mirror shows the blue the reflection cleared to.
    const host::Vec3 direct = main.WorldToScreenPoint({0.8f, 0.3f, 0.0f});
    EXPECT_EQ(Pixel(*picture, static_cast<int>(direct.x), static_cast<int>(direct.y)),
              (Rgb{0, 0, 255}));
}

// A small mirror in one corner of the view draws only that part of its reflection, and it
// still shows the object reflected in it, frame after frame (the first frame's reflection is
// drawn whole, before the mirror has its picture), in each corner.
TEST_F(SceneRendererTest, SmallMirrorOffCentreShowsTheReflectedObject) {
    host::Camera& main = MakeCamera({0, 0, -5}, kBlue);
    host::SceneObject& object = MakeSquare({0, 0, 0}, 0.5f, Unlit(kRed), /*facesMinusZ=*/false);
    host::SceneObject& mirror = MakeMirror(world, {0, 0, 2}, 1.2f);
    for (const host::Vec2 corner :
         {host::Vec2(1, 1), host::Vec2(-1, 1), host::Vec2(-1, -1), host::Vec2(1, -1)}) {
        SCOPED_TRACE(testing::Message() << "corner " << corner.x << ", " << corner.y);
        const host::Vec2 at = corner * host::Vec2(1.2f, 0.8f);
        mirror.SetPosition({at.x, at.y, 2});
        // Its reflection lies behind the mirror's centre as the camera sees it.
        const host::Vec2 place = at * (9.0f / 7.0f);
        object.SetPosition({place.x, place.y, 0});
        for (int frame = 0; frame < 2; ++frame) {
            const auto picture = DrawFrame();
            const host::Vec3 seen = main.WorldToScreenPoint({place.x, place.y, 4.0f});
            EXPECT_EQ(Pixel(*picture, static_cast<int>(seen.x), static_cast<int>(seen.y)), kRedPx)
                << "frame " << frame;
            const host::Vec3 glass = main.WorldToScreenPoint({at.x * 0.7f, at.y * 0.7f, 2.0f});
            EXPECT_EQ(Pixel(*picture, static_cast<int>(glass.x), static_cast<int>(glass.y)),
                      (Rgb{0, 0, 255}))
                << "frame " << frame;
        }
    }
}

// A reflection shows a surface lit from the side it turns to the mirror: bright under a light
// on the mirror's side, dark under one behind it, whether it is lit per pixel or (marked
// "_VertexLit") wholly at its corners. No ambient, so only the light and the rim can show.
TEST_F(SceneRendererTest, ReflectionIsLitFromTheSideItShows) {
    struct Case {
        bool vertexLit;
        bool lightOnMirrorSide;
    };
    host::Camera& main = MakeCamera({0, 0, -5}, kBlack);
    MakeMirror(world, {0, 0, 2}, 6.0f);
    world.Get<host::Lighting>().ambientColor = host::Vec3(0.0f);
    host::SceneObject& lamp = world.CreateObject("lamp");
    lamp.AddComponent<host::Light>(host::Light::Type::Directional);
    const host::Vec3 at(0.8f, 0.3f, 0.0f);
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true},
                         Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "vertex lit " << c.vertexLit << ", light on the "
                                        << (c.lightOnMirrorSide ? "mirror's" : "far") << " side");
        // Facing the mirror: its own normal points to +z, where the mirror is.
        auto material = host::Material::Make("grey", "Lit");
        material->SetColor(host::Vec4(0.8f, 0.8f, 0.8f, 1.0f));
        if (c.vertexLit) material->SetFloat("_VertexLit", 1.0f);
        host::SceneObject& square = MakeSquare(at, 0.5f, material, /*facesMinusZ=*/false);
        // A light shines along its object's forward (+z unturned).
        lamp.SetEulerAngles({0.0f, c.lightOnMirrorSide ? 180.0f : 0.0f, 0.0f});
        // A software renderer may show the reflection a frame late.
        DrawFrame();
        const auto picture = DrawFrame();
        const host::Vec3 seen = main.WorldToScreenPoint({at.x, at.y, 4.0f});
        const int grey = Pixel(*picture, static_cast<int>(seen.x), static_cast<int>(seen.y))[1];
        if (c.lightOnMirrorSide)
            EXPECT_GT(grey, 150);
        else
            EXPECT_LT(grey, 30);
        square.SetActive(false);
    }
}

// A software renderer draws a reflection over two frames, about half its surfaces each, and
// shows it once whole: both surfaces a mirror reflects show in every frame, each frame draws
// both cameras, and a change shows within three frames (the next one elsewhere).
TEST_F(SceneRendererTest, ReflectionDrawnOverTwoFramesShowsWholeInEveryFrame) {
    host::Camera& main = MakeCamera({0, 0, -5}, kBlue);
    MakeMirror(world, {0, 0, 2}, 6.0f);
    host::SceneObject& red = MakeSquare({0.8f, 0.3f, 0}, 0.5f, Unlit(kRed), /*facesMinusZ=*/false);
    MakeSquare({-0.8f, -0.3f, 0}, 0.5f, Unlit(kGreen), /*facesMinusZ=*/false);
    auto reflected = [&](const host::Texture& picture, host::Vec2 at) {
        const host::Vec3 seen = main.WorldToScreenPoint({at.x, at.y, 4.0f});
        return Pixel(picture, static_cast<int>(seen.x), static_cast<int>(seen.y));
    };
    for (int frame = 0; frame < 5; ++frame) {
        const auto picture = DrawFrame();
        EXPECT_EQ(reflected(*picture, {0.8f, 0.3f}), kRedPx) << "frame " << frame;
        EXPECT_EQ(reflected(*picture, {-0.8f, -0.3f}), kGreenPx) << "frame " << frame;
        EXPECT_EQ(backend.lastFrame().cameras, 2) << "frame " << frame;
    }
    red.SetActive(false);
    const int latest = desktop::FrameRenderer::DrawsInSoftware() ? 3 : 1;
    int shownAt = 0;
    for (int frame = 1; frame <= 4; ++frame) {
        const auto picture = DrawFrame();
        EXPECT_EQ(reflected(*picture, {-0.8f, -0.3f}), kGreenPx) << "frame " << frame;
        const Rgb gone = reflected(*picture, {0.8f, 0.3f});
        if (shownAt == 0 && gone == Rgb{0, 0, 255}) shownAt = frame;
        if (shownAt != 0) {
            EXPECT_EQ(gone, (Rgb{0, 0, 255})) << "frame " << frame;
        }
    }
    EXPECT_GE(shownAt, 1);
    EXPECT_LE(shownAt, latest);
}

// The 3D scene drawn at half the window's resolution and stretched over it.
class HalfSizeSceneTest : public DrawingFixture {
protected:
    float SceneScale() const override { return 0.5f; }
};

// Stretched over the whole window, a mesh still lands where the camera math says (give or
// take the blur of a stretched pixel), a mirror still shows its reflection, and the
// interface over it is drawn at full resolution, its edges sharp to the pixel.
TEST_F(HalfSizeSceneTest, SceneIsStretchedUnderAFullSizeInterface) {
    host::Camera& camera = MakeCamera({0, 0, -5}, kBlack);
    const host::Vec3 at(-0.8f, 0.5f, 0);
    MakeSquare(at, 0.8f, Unlit(kRed));
    MakeMirror(world, {1.2f, -0.6f, 2}, 1.2f);
    const host::Vec2 reflected = host::Vec2(1.2f, -0.6f) * (9.0f / 7.0f);
    MakeSquare({reflected.x, reflected.y, 0}, 0.5f, Unlit(kGreen), /*facesMinusZ=*/false);
    host::SceneObject& root = world.CreateObject("canvas");
    root.AddComponent<host::Canvas>().referenceResolution = {static_cast<float>(kWidth),
                                                             static_cast<float>(kHeight)};
    host::SceneObject& panel = root.CreateChild("panel");
    auto& rt = panel.AddComponent<host::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.anchoredPosition = {250, 40};  // x 230 to 270, y 30 to 50
    rt.sizeDelta = {40, 20};
    panel.AddComponent<host::Image>();

    DrawFrame();  // the mirror has its picture from the second frame on
    const auto picture = DrawFrame();
    EXPECT_EQ(backend.lastFrame().sceneWidth, kWidth / 2);
    EXPECT_EQ(backend.lastFrame().sceneHeight, kHeight / 2);
    const host::Vec3 centre = camera.WorldToScreenPoint(at);
    EXPECT_EQ(Pixel(*picture, static_cast<int>(centre.x), static_cast<int>(centre.y)), kRedPx);
    const host::Vec3 lo = camera.WorldToScreenPoint(at - host::Vec3(0.4f, 0.4f, 0));
    const host::Vec3 hi = camera.WorldToScreenPoint(at + host::Vec3(0.4f, 0.4f, 0));
    for (const auto& [x, y, inside] :
         {std::tuple{lo.x + 3, lo.y + 3, true}, std::tuple{hi.x - 3, hi.y - 3, true},
          std::tuple{lo.x - 3, lo.y - 3, false}, std::tuple{hi.x + 3, hi.y + 3, false}}) {
        const Rgb p = Pixel(*picture, static_cast<int>(x), static_cast<int>(y));
        EXPECT_EQ(p == kRedPx, inside) << "at pixel " << x << "," << y;
    }
    const host::Vec3 seen = camera.WorldToScreenPoint({reflected.x, reflected.y, 4.0f});
    EXPECT_EQ(Pixel(*picture, static_cast<int>(seen.x), static_cast<int>(seen.y)), kGreenPx);
    const Rgb white{255, 255, 255};
    EXPECT_EQ(Pixel(*picture, 230, 40), white);
    EXPECT_EQ(Pixel(*picture, 229, 40), kBlackPx);
    EXPECT_EQ(Pixel(*picture, 269, 49), white);
    EXPECT_EQ(Pixel(*picture, 270, 49), kBlackPx);
}

}  // namespace
}  // namespace desktop_test

namespace desktop_test {
namespace {

// A room of lit, pictured, corner-lit and tufted surfaces under a directional and a point
// light, one of them hidden until later, and a sign with a picture painted on first use and a
// text, built in three slices.
host::SceneBuild BuildLitRoom(host::Scene& scene, host::World&) {
    host::SceneObject& eye = scene.CreateRoot("eye");
    eye.AddComponent<host::Camera>().backgroundColor = kBlack;
    eye.SetPosition({0, 0, -4});
    scene.CreateRoot("sun").AddComponent<host::Light>(host::Light::Type::Directional);
    auto& lamp = scene.CreateRoot("lamp").AddComponent<host::Light>(host::Light::Type::Point);
    lamp.intensity = 0.5f;
    co_await host::NextSlice{};
    const auto sphere = desktop_test::UvSphere(8, 12);
    auto pictured = host::Material::Make("pictured", "Lit");
    pictured->SetTexture("_MainTex", std::make_shared<host::Texture>(4, 4));
    auto cornerLit = host::Material::Make("room", "Lit");
    cornerLit->SetFloat("_VertexLit", 1.0f);
    scene.CreateRoot("ball").AddComponent<host::MeshRenderer>(sphere, pictured);
    scene.CreateRoot("walls").AddComponent<host::MeshRenderer>(sphere, cornerLit);
    co_await host::NextSlice{};
    scene.CreateRoot("tuft").AddComponent<host::MeshRenderer>(sphere,
                                                              host::Material::Make("hair", "Hair"));
    host::SceneObject& later = scene.CreateRoot("later");
    later.AddComponent<host::MeshRenderer>(desktop_test::UvSphere(6, 8),
                                           host::Material::Make("plain", "Lit"));
    later.SetActive(false);
    host::SceneObject& sign = scene.CreateRoot("sign");
    sign.AddComponent<host::Canvas>();
    host::SceneObject& picture = sign.CreateChild("picture");
    picture.AddComponent<host::RectTransform>().sizeDelta = {40, 40};
    // Its painter needs two steps of groundwork, and shows how many were done before it.
    const auto steps = std::make_shared<int>(0);
    const auto step = [steps] {
        ++*steps;
        return true;
    };
    picture.AddComponent<host::Image>().sprite =
        host::Sprite::FromTexture(std::make_shared<host::Texture>(
            8, 8, host::Texture::Format::RGBA32, false,
            [steps](std::vector<std::uint8_t>& pixels) {
                std::fill(pixels.begin(), pixels.end(), static_cast<std::uint8_t>(100 + *steps));
            },
            std::vector<host::Texture::Groundwork>{step, step}));
    // One the scene shows only later, swapped in by a component, say.
    scene.PaintAhead(std::make_shared<host::Texture>(
        8, 8, host::Texture::Format::RGBA32, false,
        [](std::vector<std::uint8_t>& pixels) { std::fill(pixels.begin(), pixels.end(), 50); }));
    host::SceneObject& words = sign.CreateChild("words");
    words.AddComponent<host::RectTransform>().sizeDelta = {200, 40};
    auto& text = words.AddComponent<host::Text>();
    text.text = "任务完成";
    text.fontSize = 20;
}

// Built in slices, the room's programs, pictures (their groundwork a step a frame, and the one
// it was handed to paint ahead), glyphs and meshes are all made before it is first drawn, the
// hidden one's too; built in one go, its first frame makes them.
TEST_F(SceneRendererTest, TheProgramsOfASceneBuiltInSlicesAreMadeBeforeItsFirstFrame) {
    world.RegisterSlicedScene("room", &BuildLitRoom);
    world.RegisterScene("empty", [](host::Scene&, host::World&) {});
    for (const bool sliced : {true, false}) {
        SCOPED_TRACE(sliced ? "in slices" : "in one go");
        ASSERT_TRUE(Reopen()) << backend.error();
        world.LoadSceneNow("empty");
        world.SetSlicedBuilds(sliced);
        world.LoadScene("room");
        for (int frame = 0; frame < 100 && world.activeSceneName() != "room"; ++frame)
            backend.RunFrame(1.0f / 60.0f);
        ASSERT_EQ(world.activeSceneName(), "room");
        const auto& sign = *world.activeScene()->Find("picture")->GetComponent<host::Image>();
        EXPECT_EQ(sign.sprite->texture->painted(), sliced) << "painted behind the curtain";
        ASSERT_EQ(world.activeScene()->paintedAhead().size(), 1u);
        EXPECT_EQ(world.activeScene()->paintedAhead()[0]->painted(), sliced);
        // Behind the curtain its groundwork is done a step a frame first; read at once, the
        // painter does without.
        EXPECT_EQ(sign.sprite->texture->pixels()[0], sliced ? 102 : 100);
        backend.RunFrame(1.0f / 60.0f);
        EXPECT_GT(backend.lastFrame().drawCalls, 2) << "the room is drawn";
        if (sliced) {
            EXPECT_EQ(backend.lastFrame().programsMade, 0);
            EXPECT_EQ(backend.lastFrame().glyphsBaked, 0);
            EXPECT_EQ(backend.lastFrame().meshesUploaded, 0);
        } else {
            EXPECT_GT(backend.lastFrame().programsMade, 1);
            EXPECT_EQ(backend.lastFrame().glyphsBaked, 4);
            EXPECT_EQ(backend.lastFrame().meshesUploaded, 1) << "the shown ones share a mesh";
        }
        world.activeScene()->Find("later")->SetActive(true);
        backend.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(backend.lastFrame().meshesUploaded, sliced ? 0 : 1) << "the hidden one's";
        if (sliced) {
            EXPECT_EQ(backend.lastFrame().programsMade, 0) << "the hidden one's too";
        }
    }
}

// A scene of several ways of drawing: pictured, see-through, tufts and a mirror.
host::SceneBuild BuildMirrorRoom(host::Scene& scene, host::World&,
                                 std::shared_ptr<host::Texture> picture) {
    scene.CreateRoot("eye").AddComponent<host::Camera>().backgroundColor = kBlack;
    scene.Find("eye")->SetPosition({0, 0, -4});
    scene.CreateRoot("sun").AddComponent<host::Light>(host::Light::Type::Directional);
    co_await host::NextSlice{};
    const auto sphere = desktop_test::UvSphere(8, 12);
    auto pictured = host::Material::Make("pictured", "Lit");
    pictured->SetTexture("_MainTex", picture);
    auto glass = host::Material::Make("glass", "Lit");
    glass->SetColor(host::Vec4(1, 1, 1, 0.5f));
    scene.CreateRoot("ball").AddComponent<host::MeshRenderer>(sphere, pictured);
    scene.CreateRoot("bubble").AddComponent<host::MeshRenderer>(sphere, glass);
    scene.CreateRoot("tuft").AddComponent<host::MeshRenderer>(sphere,
                                                              host::Material::Make("hair", "Hair"));
    host::SceneObject& mirror = scene.CreateRoot("mirror");
    mirror.SetPosition({0, 0, 2});
    mirror.SetEulerAngles({-90, 0, 0});
    mirror.AddComponent<host::MeshRenderer>(sphere, host::Material::Make("glass", "Mirror"));
    mirror.AddComponent<MirrorReflection1>();
}

// Built in slices, a scene's ways of drawing are tried out behind the curtain, a few a frame,
// before its first frame (its camera and mirror have no world yet); the preparing still ends,
// and a scene drawn the same ways again tries nothing out.
TEST_F(SceneRendererTest, TheWaysASceneBuiltInSlicesDrawsAreTriedOutBeforeItsFirstFrame) {
    // Its picture is the same on each visit, as the game's are.
    world.RegisterSlicedScene("mirror room", [picture = std::make_shared<host::Texture>(4, 4)](
                                                 host::Scene& scene, host::World& w) {
        return BuildMirrorRoom(scene, w, picture);
    });
    world.RegisterScene("empty", [](host::Scene&, host::World&) {});
    world.SetSlicedBuilds(true);
    for (const int visit : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "visit " << visit);
        world.LoadSceneNow("empty");
        world.LoadScene("mirror room");
        int tried = 0;
        for (int frame = 0; frame < 100 && world.activeSceneName() != "mirror room"; ++frame) {
            backend.RunFrame(1.0f / 60.0f);
            EXPECT_LE(backend.lastFrame().drawStatesTried,
                      desktop::FrameRenderer::kDrawStatesPerFrame);
            tried += backend.lastFrame().drawStatesTried;
        }
        ASSERT_EQ(world.activeSceneName(), "mirror room");
        // The preparing follows each frame's drawing, so the first frame of the scene counts
        // what was tried out after the last frame of the curtain.
        backend.RunFrame(1.0f / 60.0f);
        tried += backend.lastFrame().drawStatesTried;
        EXPECT_EQ(backend.lastFrame().cameras, 2) << "the mirror's reflection was drawn";
        EXPECT_EQ(backend.lastFrame().programsMade, 0);
        // Pictured and see-through in the scene's light and in the reflection's, the tufts and
        // the mirror.
        if (visit == 1) {
            EXPECT_GE(tried, 6);
        } else {
            EXPECT_EQ(tried, 0);
        }
    }
}

// A room of tufts before a mirror, built in slices behind a closed curtain: its copies are
// placed, its cameras first drawn and the mirror's camera made while the curtain still covers
// it, a piece a frame, so the frame that first shows it places nothing. Shown at once, with
// nothing covering it, its first frame does it all.
TEST_F(SceneRendererTest, ASceneCoveredByTheCurtainIsWarmedUpBeforeItShows) {
    world.RegisterSlicedScene("tuft room", [this](host::Scene&, host::World& w) -> host::SceneBuild {
        MakeCamera({0, 0, -5}, kBlack);
        co_await host::NextSlice{};
        auto hair = host::Material::Make("hair", "Hair");
        for (int i = 0; i < 40; ++i)
            MakeSquare({-2.0f + 0.1f * static_cast<float>(i), 0, 0}, 0.1f, hair);
        MakeMirror(w, {0, 0, 2}, 6.0f);
    });
    world.RegisterScene("empty", [](host::Scene&, host::World&) {});
    const auto reflectionCamera = [&] {
        bool found = false;
        world.ForEachObject([&](host::SceneObject& o) {
            found |= o.name().starts_with("Mirror Refl Camera");
        });
        return found;
    };
    // An opaque picture over the whole screen, kept across loads, as the loading curtain.
    const auto makeCurtain = [&]() -> host::SceneObject& {
        host::SceneObject& curtain = world.CreateObject("curtain");
        curtain.AddComponent<host::Canvas>().referenceResolution = {static_cast<float>(kWidth),
                                                                    static_cast<float>(kHeight)};
        host::SceneObject& cover = curtain.CreateChild("cover");
        auto& rect = cover.AddComponent<host::RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        cover.AddComponent<host::Image>();
        world.KeepAlive(curtain);
        return curtain;
    };
    for (const bool covered : {true, false}) {
        SCOPED_TRACE(covered ? "covered" : "shown");
        ASSERT_TRUE(Reopen()) << backend.error();
        world.SetSlicedBuilds(false);
        world.LoadSceneNow("empty");
        host::SceneObject& curtain = makeCurtain();
        curtain.SetActive(covered);
        world.SetSlicedBuilds(true);
        world.LoadScene("tuft room");
        for (int frame = 0; frame < 100 && world.activeSceneName() != "tuft room"; ++frame)
            backend.RunFrame(1.0f / 60.0f);
        ASSERT_EQ(world.activeSceneName(), "tuft room");
        std::vector<int> placed;  // in each frame from the one of the first-frame hooks
        while (world.sceneWarming() && placed.size() < 20) {
            backend.RunFrame(1.0f / 60.0f);
            EXPECT_EQ(backend.lastFrame().sceneHidden, covered);
            placed.push_back(backend.lastFrame().copiesPlaced);
        }
        EXPECT_TRUE(reflectionCamera());
        if (!covered) {
            // Its first frame placed them; nothing was left to warm up after it.
            EXPECT_EQ(placed.size(), 2u);
            EXPECT_GT(placed.front(), 0);
            world.Destroy(curtain);
            continue;
        }
        // The frame of the first-frame hooks, then what the cameras see, their copies, the
        // draw without the mirror's hook and the one with it, each once the GPU is through
        // the last, none in a frame's own figures.
        EXPECT_GE(placed.size(), 5u);
        EXPECT_LE(placed.size(), static_cast<size_t>(host::World::kMostFramesWarming) + 1);
        EXPECT_EQ(std::count(placed.begin(), placed.end(), 0), std::ssize(placed));
        curtain.SetActive(false);
        backend.RunFrame(1.0f / 60.0f);
        EXPECT_FALSE(backend.lastFrame().sceneHidden);
        EXPECT_GT(backend.lastFrame().drawCalls, 1) << "the room is drawn";
        EXPECT_EQ(backend.lastFrame().copiesPlaced, 0);
        world.Destroy(curtain);
    }

    // A room of the interface alone, under the curtain, waits only for the GPU to take in
    // what was made ready for it: a frame or a few after its first-frame hooks, never the
    // limit.
    world.RegisterSlicedScene("sign room", [](host::Scene& scene, host::World&) -> host::SceneBuild {
        scene.CreateRoot("sign").AddComponent<host::Canvas>();
        co_return;
    });
    world.SetSlicedBuilds(false);
    world.LoadSceneNow("empty");
    host::SceneObject& curtain = makeCurtain();
    world.SetSlicedBuilds(true);
    world.LoadScene("sign room");
    for (int frame = 0; frame < 100 && world.activeSceneName() != "sign room"; ++frame)
        backend.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(world.activeSceneName(), "sign room");
    int warming = 0;
    while (world.sceneWarming() && warming < 20) {
        backend.RunFrame(1.0f / 60.0f);
        ++warming;
    }
    // The frame of its hooks, the one that marks what the GPU has to finish, then those up
    // to the one that finds it finished.
    EXPECT_GE(warming, 3);
    EXPECT_LT(warming, host::World::kMostFramesWarming);
    world.Destroy(curtain);
}

// One program per kind of surface, told its light counts by uniform, draws what the programs
// made for each light count draw: plain, pictured, corner-lit and tuft surfaces under a
// directional and a point light. Its programs are all made when the backend opens.
TEST_F(SceneRendererTest, OneProgramPerKindDrawsWhatAProgramPerLightCountDraws) {
    host::Camera& camera = MakeCamera({0, 0, -6}, kBlack);
    camera.object().SetPosition({0, 0, -6});
    world.CreateObject("sun").AddComponent<host::Light>(host::Light::Type::Directional);
    host::SceneObject& lampObject = world.CreateObject("lamp");
    lampObject.SetPosition({1, 1, -2});
    auto& lamp = lampObject.AddComponent<host::Light>(host::Light::Type::Point);
    lamp.intensity = 0.8f;
    lamp.range = 6.0f;
    const auto sphere = desktop_test::UvSphere(16, 24);
    auto picture = std::make_shared<host::Texture>(2, 2, host::Texture::Format::RGBA32);
    picture->pixels() = {255, 40, 40, 255, 40, 255, 40, 255, 40, 40, 255, 255, 255, 255, 40, 255};
    auto pictured = host::Material::Make("pictured", "Lit");
    pictured->SetTexture("_MainTex", picture);
    auto cornerLit = host::Material::Make("room", "Lit");
    cornerLit->SetFloat("_VertexLit", 1.0f);
    auto plain = host::Material::Make("plain", "Lit");
    plain->SetColor(host::Vec4(0.8f, 0.7f, 0.6f, 1.0f));
    plain->SetFloat("_Glossiness", 0.5f);
    const std::shared_ptr<host::Material> materials[] = {plain, pictured, cornerLit,
                                                         host::Material::Make("hair", "Hair")};
    float along = -2.4f;
    for (const auto& material : materials) {
        host::SceneObject& ball = world.CreateObject(material->name);
        ball.SetPosition({along, 0, 0});
        ball.AddComponent<host::MeshRenderer>(sphere, material);
        along += 1.6f;
    }
    std::shared_ptr<host::Texture> pictures[2];
    for (const bool one : {false, true}) {
        backend.Close();
        desktop::DesktopBackend::Options options;
        options.sound = false;
        options.oneProgramPerKind = one;
        options.sceneScale = 1.0f;
        ASSERT_TRUE(backend.Open("Quenvale test", kWidth, kHeight, options)) << backend.error();
        backend.Attach(world);
        pictures[one] = DrawFrame();
        if (one) {
            EXPECT_EQ(backend.lastFrame().programsMade, 0);
        }
    }
    int lit = 0, worst = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb a = Pixel(*pictures[0], x, y), b = Pixel(*pictures[1], x, y);
            lit += a[0] + a[1] + a[2] > 60;
            for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(a[k] - b[k]));
        }
    EXPECT_GT(lit, kWidth * kHeight / 8) << "the four surfaces are drawn";
    EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace desktop_test
