/*
 * Exercises a mirror that renders the scene from a reflected camera into a texture just before a
 * viewer draws it. The fixture plays the backend: `Frame` goes through the running cameras and
 * fires the pre-draw hook of each renderer they see, the mirror answers with an explicit render,
 * and the callback stores a `Render` snapshot. Tests set up mirrors and viewers, run frames, then
 * compare the snapshots with the live state, since much of what the mirror changes is put back
 * once it has drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/Camera.h"
#include "host/Cameras.h"
#include "host/Lighting.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/RenderTexture.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "presentation/MirrorReflection1.h"

namespace {

using host::Mat4;
using host::Vec3;
using host::Vec4;

// What a reflection camera looked like while it drew.
struct Render {
    // The camera itself is kept by pointer and goes on changing, so values needed from the moment
    // of drawing are copied into the fields below. Follow the pointer just while the mirror still
    // owns that camera.
    host::Camera* camera;
    host::Camera* viewer;  // the camera the backend was drawing when the mirror asked
    std::string name;
    std::shared_ptr<host::RenderTexture> target;
    int cullingMask;
    bool invertedCulling;
    int pixelLights;
    Vec3 position;
    Mat4 view;
    Mat4 projection;
    host::Camera::ClearFlags clearFlags;
    Vec4 background;
    float fieldOfView, nearClip, farClip, aspect, orthographicSize;
    bool orthographic;
};

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Matrices are indexed by column first, then row, and the message on failure prints the indices in
// that order.
void ExpectNear(const Mat4& a, const Mat4& b, float eps = 1e-4f) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(a[c][r], b[c][r], eps) << "[" << c << "][" << r << "]";
}

// A world with a stand-in backend: each frame it draws every running camera, and before a
// camera draws a renderer it calls the renderer's pre-draw hook, as the real one does. An
// explicit render (the mirror's) is recorded and draws the same way.
class MirrorTest : public ::testing::Test {
protected:
    MirrorTest() {
        // Runs inside the mirror's explicit render. The braces fill `Render` by position, so the
        // values must keep the order of its fields. Recording comes before drawing, so a
        // reflection nested inside this one would appear later in `renders`.
        cameras.SetRenderer([this](host::Camera& camera) {
            renders.push_back({&camera, drawing, camera.object().name(), camera.targetTexture,
                               camera.cullingMask, lighting.invertCulling,
                               lighting.pixelLightCount(), camera.object().position(),
                               camera.worldToCameraMatrix(), camera.projectionMatrix(),
                               camera.clearFlags, camera.backgroundColor, camera.fieldOfView,
                               camera.nearClipPlane, camera.farClipPlane, camera.aspect(),
                               camera.orthographicSize, camera.orthographic});
            // Drawing the contents fires the hooks of other mirrors in view, which gives the test
            // for mirrors facing mirrors something to detect.
            DrawRenderers(camera);
        });
    }

    // Gathers the visible renderers first and calls the hooks afterwards, because a hook can
    // create a camera object and so change the world during the walk. The shift binds tighter than
    // `&`: an object on layer 4 is seen when bit 4 of the mask is set.
    void DrawRenderers(host::Camera& camera) {
        std::vector<host::SceneObject*> seen;
        world.ForEachObject([&](host::SceneObject& o) {
            const host::Renderer* r = o.GetComponent<host::Renderer>();
            if (r && r->visible() && (camera.cullingMask >> o.layer() & 1)) seen.push_back(&o);
        });
        for (host::SceneObject* o : seen) world.DispatchWillDraw(*o, camera);
    }

    void Frame() {
        world.RunFrame(1.0f / 60.0f, [this] {
            // A copy of the list, so that cameras created by a mirror in the middle of the frame
            // cannot disturb the loop.
            const std::vector<host::Camera*> all = cameras.all();
            for (host::Camera* camera : all) {
                cameras.SetCurrent(camera);
                // Stays on the outer camera while explicit renders nest inside it, so each record
                // can name the viewer that caused it.
                drawing = camera;
                DrawRenderers(*camera);
            }
            // Cleared so that a hook called outside a frame does not appear to belong to the last
            // viewer.
            cameras.SetCurrent(nullptr);
            drawing = nullptr;
        });
    }

    host::Camera& AddViewer(const std::string& name, const Vec3& position,
                            const Vec3& euler = Vec3(0.0f)) {
        host::SceneObject& o = world.CreateObject(name);
        o.SetPosition(position);
        o.SetEulerAngles(euler);
        return o.AddComponent<host::Camera>();
    }

    MirrorReflection1& AddMirror(const std::string& name, const Vec3& position,
                                 const Vec3& euler = Vec3(0.0f)) {
        host::SceneObject& o = world.CreateObject(name);
        o.SetPosition(position);
        o.SetEulerAngles(euler);
        // Each mirror gets its own material, because the reflection texture is stored there and
        // two mirrors sharing one would overwrite each other.
        auto material = host::Material::Make(name + " material", "Mirror");
        o.AddComponent<host::MeshRenderer>(quad, material);
        return o.AddComponent<MirrorReflection1>();
    }

    // Reads the texture from where the shader would find it. The result is null until the mirror
    // has drawn, and the mirror must have a renderer with a material.
    static std::shared_ptr<host::RenderTexture> Reflection(const MirrorReflection1& mirror) {
        return mirror.object().GetComponent<host::Renderer>()->material()->GetRenderTexture(
            "_ReflectionTex");
    }

    int ReflectionCameraObjects() const {
        int count = 0;
        world.ForEachObject([&](host::SceneObject& o) {
            // `rfind` with position 0 can match just at the start, so this is a prefix test; each
            // match adds 1.
            count += o.name().rfind("Mirror Refl Camera id", 0) == 0;
        });
        return count;
    }

    // Rebuilds the expected name from both ids. One camera belongs to one pair of mirror and
    // viewer, so both are needed to tell them apart.
    static std::string CameraName(const MirrorReflection1& mirror, const host::Camera& viewer) {
        return "Mirror Refl Camera id" + std::to_string(mirror.GetInstanceID()) + " for " +
               std::to_string(viewer.GetInstanceID());
    }

    // Declared first because the references below are taken from it, and destroyed last for the
    // same reason.
    host::World world;
    host::Cameras& cameras = world.Get<host::Cameras>();
    host::Lighting& lighting = world.Get<host::Lighting>();
    std::shared_ptr<host::Mesh> quad = std::make_shared<host::Mesh>();
    std::vector<Render> renders;
    host::Camera* drawing = nullptr;
};

TEST_F(MirrorTest, PlaneThroughTheOriginFacingUpMapsOneTwoThreeToOneMinusTwoThree) {
    MirrorReflection1& mirror = AddMirror("Mirror", Vec3(0.0f));
    // Without the offset the mirror plane is exactly y = 0, so just the sign of the viewer's
    // height changes.
    mirror.m_ClipPlaneOffset = 0.0f;
    host::Camera& viewer = AddViewer("Viewer", Vec3(1, 2, 3));
    Frame();
    ASSERT_EQ(renders.size(), 1u);
    ExpectNear(renders[0].position, Vec3(1, -2, 3));
    // The reflection camera goes back to the viewer's place once it has drawn.
    ExpectNear(renders[0].camera->object().position(), viewer.object().position());
}

// A mirror pose, a plane offset and a viewer pose; the expected reflection is worked out in the
// test instead of being stored here.
struct ReflectCase {
    const char* name;
    Vec3 mirrorPosition;
    Vec3 mirrorEuler;
    float offset;
    Vec3 viewerPosition;
    Vec3 viewerEuler;
};

class MirrorReflects : public MirrorTest, public ::testing::WithParamInterface<ReflectCase> {};

TEST_P(MirrorReflects, ReflectionCameraSeesTheMirrorImageOfTheViewersWorld) {
    const ReflectCase& c = GetParam();
    MirrorReflection1& mirror = AddMirror("Mirror", c.mirrorPosition, c.mirrorEuler);
    mirror.m_ClipPlaneOffset = c.offset;
    host::Camera& viewer = AddViewer("Viewer", c.viewerPosition, c.viewerEuler);
    Frame();
    // One mirror and one viewer must give one render, and the index 0 used below depends on it.
    ASSERT_EQ(renders.size(), 1u);

    // Mirror image in the plane pushed `offset` along the mirror's up axis.
    const Vec3 n = mirror.object().up();
    // The plane is the set of points where n·p + d is 0. For `raised_with_offset`, n is (0, 1, 0)
    // and d is -1 - 0.07 = -1.07, so a viewer at height 3 is 1.93 above the plane and its image
    // lies at 3 - 3.86 = -0.86.
    const float d = -glm::dot(n, c.mirrorPosition) - c.offset;
    const auto mirrored = [&](const Vec3& p) { return p - 2.0f * (glm::dot(n, p) + d) * n; };

    ExpectNear(renders[0].position, mirrored(c.viewerPosition));
    // Seen by the reflection camera, the mirror image of a point lies where the viewer sees
    // the point itself.
    for (const Vec3& p : {Vec3(0.0f), Vec3(1, 2, 3), Vec3(-4, 0.5f, 7)}) {
        // Mirroring twice gives the point back, so the view must contain the reflection itself and
        // not just a moved camera. The tolerance is wider here because errors from several matrix
        // products add up.
        const Vec4 reflected = renders[0].view * Vec4(mirrored(p), 1.0f);
        const Vec4 direct = viewer.worldToCameraMatrix() * Vec4(p, 1.0f);
        ExpectNear(Vec3(reflected), Vec3(direct), 1e-3f);
    }
    // Its rotation keeps only the viewer's yaw and roll.
    const Vec3 euler = viewer.object().eulerAngles();
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1. In `raised_with_offset` the viewer's pitch of 20 is dropped, which leaves no
    // rotation at all.
    const host::Quat expected = host::QuatFromEuler(Vec3(0.0f, euler.y, euler.z));
    EXPECT_NEAR(std::abs(glm::dot(renders[0].camera->object().rotation(), expected)), 1.0f, 1e-4f);
}

// From the plainest plane to a general one. The wall is turned by -90 about X, which brings its up
// axis to -Z, towards the viewer; the tilted case has no axis in line with the world, so mixed-up
// components would show.
INSTANTIATE_TEST_SUITE_P(
    Planes, MirrorReflects,
    ::testing::Values(ReflectCase{"floor_no_offset", Vec3(0.0f), Vec3(0.0f), 0.0f, Vec3(1, 2, 3),
                                  Vec3(0.0f)},
                      ReflectCase{"raised_with_offset", Vec3(0, 1, 0), Vec3(0.0f), 0.07f,
                                  Vec3(0, 3, -2), Vec3(20, 0, 0)},
                      ReflectCase{"wall_facing_viewer", Vec3(0, 1.5f, 2), Vec3(-90, 0, 0), 0.07f,
                                  Vec3(0.3f, 1.6f, -1), Vec3(0, 10, 0)},
                      ReflectCase{"tilted", Vec3(1, 0.5f, 2), Vec3(30, 45, 10), 0.07f,
                                  Vec3(-2, 4, 1), Vec3(15, 200, 5)}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(MirrorTest, ClipPlaneLiesTheOffsetInFrontOfTheMirrorInTheReflectionCamerasView) {
    // Mirror at the origin facing up, viewer 2 above it looking along +Z, offset 0.07:
    // reflection plane y = 0.07, so the reflection camera stands at y = -1.86 and sees
    // world (x, y, z) at view (x, -y - 1.86, -z). The clip point (0, 0.07, 0) is at view
    // (0, -1.93, 0) and the normal (0, 1, 0) turns to (0, -1, 0): plane (0, -1, 0, -1.93).
    AddMirror("Mirror", Vec3(0.0f));
    // The mirror keeps its default offset, so the figures above also pin that default: 2 x 0.07 -
    // 2 = -1.86.
    host::Camera& viewer = AddViewer("Viewer", Vec3(0, 2, 0));
    Frame();
    ASSERT_EQ(renders.size(), 1u);
    ExpectNear(renders[0].position, Vec3(0, -1.86f, 0));
    const Vec4 clipPoint = renders[0].view * Vec4(0, 0.07f, 0, 1);
    ExpectNear(Vec3(clipPoint), Vec3(0, -1.93f, 0));
    // The near plane is moved onto the mirror, which cuts away whatever lies behind it. The
    // viewer's own projection is the base, so field of view and aspect still match.
    ExpectNear(renders[0].projection, viewer.CalculateObliqueMatrix(Vec4(0, -1, 0, -1.93f)));
}

// The parameter is the layer mask given to the mirror.
class MirrorLayers : public MirrorTest, public ::testing::WithParamInterface<int> {};

TEST_P(MirrorLayers, LayerFourIsNeverReflected) {
    MirrorReflection1& mirror = AddMirror("Mirror", Vec3(0.0f));
    mirror.m_ReflectLayers = GetParam();
    AddViewer("Viewer", Vec3(0, 2, -3));
    Frame();
    ASSERT_EQ(renders.size(), 1u);
    // Bit 4 is removed and the others are kept: 0x00ff00f0 becomes 0x00ff00e0, a mask with just
    // that bit becomes 0, and 1 << 3 passes unchanged.
    EXPECT_EQ(renders[0].cullingMask, GetParam() & ~(1 << 4));
    EXPECT_EQ(renders[0].cullingMask & (1 << 4), 0);
}

INSTANTIATE_TEST_SUITE_P(Masks, MirrorLayers,
                         ::testing::Values(-1, 0, 1 << 4, (1 << 4) | 1, 0x00ff00f0, 1 << 3,
                                           0x7fffffff),
                         [](const auto& test) {
                             // The mask in hex: "all", "none", "0x10"...
                             if (test.param == -1) return std::string("all");
                             // Test names may hold letters, digits and underscores, which
                             // hexadecimal text satisfies.
                             if (test.param == 0) return std::string("none");
                             std::ostringstream hex;
                             hex << "0x" << std::hex << test.param;
                             return hex.str();
                         });

// One way to leave a mirror without something it needs. `spoil` runs after the components are
// added, and a plain function pointer suffices because the lambdas capture nothing.
struct InertCase {
    const char* name;
    bool withRenderer;
    void (*spoil)(host::SceneObject& mirror);
};

class MirrorInert : public MirrorTest, public ::testing::WithParamInterface<InertCase> {};

TEST_P(MirrorInert, DrawsNothingAndCreatesNothing) {
    host::SceneObject& o = world.CreateObject("Mirror");
    // Held by the test as well, so it can still be inspected after `spoil` has taken it from the
    // renderer.
    auto material = host::Material::Make("mirror", "Mirror");
    if (GetParam().withRenderer) o.AddComponent<host::MeshRenderer>(quad, material);
    o.AddComponent<MirrorReflection1>();
    GetParam().spoil(o);
    host::Camera& viewer = AddViewer("Viewer", Vec3(0, 2, -3));

    Frame();
    // Also when asked directly, as a backend that ignores the switches would.
    world.DispatchWillDraw(o, viewer);
    // Nothing may be left half done: an early exit has to come before a camera or texture is made
    // and before the culling is reversed.
    EXPECT_TRUE(renders.empty());
    EXPECT_EQ(ReflectionCameraObjects(), 0);
    EXPECT_EQ(material->GetRenderTexture("_ReflectionTex"), nullptr);
    EXPECT_FALSE(lighting.invertCulling);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MirrorInert,
    ::testing::Values(InertCase{"no_renderer", false, [](host::SceneObject&) {}},
                      InertCase{"no_material", true,
                                [](host::SceneObject& o) {
                                    if (auto* r = o.GetComponent<host::Renderer>())
                                        r->SetSharedMaterials({});
                                }},
                      InertCase{"null_material", true,
                                [](host::SceneObject& o) {
                                    if (auto* r = o.GetComponent<host::Renderer>())
                                        r->SetSharedMaterials({nullptr});
                                }},
                      InertCase{"renderer_disabled", true,
                                [](host::SceneObject& o) {
                                    if (auto* r = o.GetComponent<host::Renderer>())
                                        r->SetEnabled(false);
                                }},
                      InertCase{"mirror_disabled", true,
                                [](host::SceneObject& o) {
                                    if (auto* m = o.GetComponent<MirrorReflection1>())
                                        m->SetEnabled(false);
                                }}),
    [](const auto& c) { return std::string(c.param.name); });

// Reflections depend on where the viewer stands, so each viewer needs its own camera. One texture
// is enough, because it is filled again right before each viewer draws the mirror.
TEST_F(MirrorTest, TwoViewersGetTwoReflectionCamerasSharingOneTexture) {
    MirrorReflection1& mirror = AddMirror("Mirror", Vec3(0.0f));
    host::Camera& first = AddViewer("First", Vec3(0, 2, -3));
    host::Camera& second = AddViewer("Second", Vec3(1, 1, -4), Vec3(10, 20, 0));
    Frame();

    ASSERT_EQ(renders.size(), 2u);
    // Each reflection is drawn while its own viewer draws the mirror.
    EXPECT_EQ(renders[0].viewer, &first);
    EXPECT_EQ(renders[1].viewer, &second);
    EXPECT_EQ(renders[0].name, CameraName(mirror, first));
    EXPECT_EQ(renders[1].name, CameraName(mirror, second));
    EXPECT_NE(renders[0].camera, renders[1].camera);
    EXPECT_EQ(ReflectionCameraObjects(), 2);
    // Reflection cameras draw only when asked: the backend never drew one on its own.
    EXPECT_FALSE(renders[0].camera->enabled());
    // The world holds four cameras by now, but the list the backend draws from must still contain
    // just the two viewers.
    EXPECT_EQ(cameras.all().size(), 2u);

    const auto texture = Reflection(mirror);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(renders[0].target, texture);
    EXPECT_EQ(renders[1].target, texture);
    EXPECT_EQ(texture->name, "__MirrorReflection" + std::to_string(mirror.GetInstanceID()));
    EXPECT_EQ(texture->width(), 256);
    EXPECT_EQ(texture->height(), 256);
    EXPECT_EQ(texture->depthBits(), 16);
    EXPECT_TRUE(texture->isPowerOfTwo);

    // Later frames reuse both cameras and the texture.
    Frame();
    // Records are not cleared between frames: two from the first and two from the second, with
    // indices 2 and 3 matching viewers 0 and 1.
    ASSERT_EQ(renders.size(), 4u);
    EXPECT_EQ(renders[2].camera, renders[0].camera);
    EXPECT_EQ(renders[3].camera, renders[1].camera);
    EXPECT_EQ(ReflectionCameraObjects(), 2);
    EXPECT_EQ(Reflection(mirror), texture);
}

TEST_F(MirrorTest, ChangedTextureSizeReplacesTheTextureOnTheNextDraw) {
    MirrorReflection1& mirror = AddMirror("Mirror", Vec3(0.0f));
    AddViewer("Viewer", Vec3(0, 2, -3));
    Frame();
    // Holding the pointer keeps the old texture alive, so the new one cannot reuse its address and
    // the comparison below can be relied on.
    const auto before = Reflection(mirror);
    ASSERT_NE(before, nullptr);

    // Setting the field does nothing by itself; the size is compared when the mirror next draws,
    // which is why the texture is checked both before and after the frame.
    mirror.m_TextureSize = 128;
    EXPECT_EQ(Reflection(mirror), before);
    Frame();
    const auto after = Reflection(mirror);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->width(), 128);
    EXPECT_EQ(after->height(), 128);
    EXPECT_EQ(renders.back().target, after);
    // The camera survives the change and is simply given the new target.
    EXPECT_EQ(renders.back().camera, renders.front().camera);
}

// The parameter is whether the mirror switches pixel lights off.
class MirrorPixelLights : public MirrorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MirrorPixelLights, SwitchedOffForTheReflectionOnlyWhenAskedAndCullingReversed) {
    MirrorReflection1& mirror = AddMirror("Mirror", Vec3(0.0f));
    mirror.m_DisablePixelLights = GetParam();
    // A count other than 0 makes all outcomes visible: 0 while switched off, 3 when left alone and
    // 3 again after drawing.
    lighting.SetPixelLightCount(3);
    AddViewer("Viewer", Vec3(0, 2, -3));
    Frame();
    ASSERT_EQ(renders.size(), 1u);
    // The snapshot shows the state during the reflection and `lighting` the state after it. A
    // mirrored view flips the winding of triangles, so culling is reversed for that render and
    // must be put back, or the viewer would draw back faces.
    EXPECT_EQ(renders[0].pixelLights, GetParam() ? 0 : 3);
    EXPECT_TRUE(renders[0].invertedCulling);
    EXPECT_EQ(lighting.pixelLightCount(), 3);
    EXPECT_FALSE(lighting.invertCulling);
}

INSTANTIATE_TEST_SUITE_P(Switch, MirrorPixelLights, ::testing::Bool());

TEST_F(MirrorTest, ReflectionCameraTakesTheViewersSettings) {
    AddMirror("Mirror", Vec3(0.0f));
    host::Camera& viewer = AddViewer("Viewer", Vec3(0, 2, -3));
    // Changed after the camera exists and before the frame, since the mirror takes the settings
    // when it draws.
    viewer.clearFlags = host::Camera::ClearFlags::SolidColor;
    viewer.backgroundColor = Vec4(0.1f, 0.2f, 0.3f, 1.0f);
    viewer.fieldOfView = 42.0f;
    viewer.nearClipPlane = 0.05f;
    viewer.farClipPlane = 250.0f;
    viewer.orthographic = true;
    viewer.orthographicSize = 3.5f;
    viewer.SetAspect(1.25f);
    Frame();
    ASSERT_EQ(renders.size(), 1u);
    const Render& r = renders[0];
    // Exact comparison is right here, even for floats, because the values are passed on without
    // arithmetic.
    EXPECT_EQ(r.clearFlags, host::Camera::ClearFlags::SolidColor);
    EXPECT_EQ(r.background, viewer.backgroundColor);
    EXPECT_EQ(r.fieldOfView, 42.0f);
    EXPECT_EQ(r.nearClip, 0.05f);
    EXPECT_EQ(r.farClip, 250.0f);
    EXPECT_TRUE(r.orthographic);
    EXPECT_EQ(r.orthographicSize, 3.5f);
    EXPECT_EQ(r.aspect, 1.25f);
}

TEST_F(MirrorTest, DisablingFreesTheCamerasAndTheTextureAndDrawingMakesThemAgain) {
    MirrorReflection1& mirror = AddMirror("Mirror", Vec3(0.0f));
    AddViewer("Viewer", Vec3(0, 2, -3));
    Frame();
    // A `Ref` turns false once its camera is destroyed, so it can be tested at a time when the raw
    // pointer in the record is no longer usable.
    const host::Ref<host::Camera> firstCamera(renders[0].camera);
    const auto firstTexture = Reflection(mirror);

    mirror.SetEnabled(false);
    // A disabled mirror must also ignore the hook, so this frame adds no record and the count
    // stays at 1.
    Frame();
    EXPECT_FALSE(firstCamera);
    EXPECT_EQ(ReflectionCameraObjects(), 0);
    EXPECT_EQ(renders.size(), 1u);

    mirror.SetEnabled(true);
    Frame();
    ASSERT_EQ(renders.size(), 2u);
    EXPECT_EQ(ReflectionCameraObjects(), 1);
    // `firstTexture` is still held, so a different pointer proves that a new texture was made.
    EXPECT_NE(Reflection(mirror), firstTexture);
}

// The recorded render draws its contents too, so the wall's hook fires while the floor's
// reflection is drawn, and the other way round. Without a guard shared by the mirrors, each
// reflection would start another and the records would grow past two.
TEST_F(MirrorTest, MirrorSeenInAnotherMirrorsReflectionDoesNotReflectAgain) {
    MirrorReflection1& floor = AddMirror("Floor", Vec3(0.0f));
    MirrorReflection1& wall = AddMirror("Wall", Vec3(0, 1, 3), Vec3(-90, 0, 0));
    AddViewer("Viewer", Vec3(0, 2, -3));
    Frame();
    // One reflection per mirror for the one viewer; none drawn from inside another.
    ASSERT_EQ(renders.size(), 2u);
    // A result of 0 means the name starts with this mirror's id, whichever viewer follows. The
    // floor comes first because it was created first.
    EXPECT_EQ(
        renders[0].name.rfind("Mirror Refl Camera id" + std::to_string(floor.GetInstanceID()), 0),
        0u);
    EXPECT_EQ(
        renders[1].name.rfind("Mirror Refl Camera id" + std::to_string(wall.GetInstanceID()), 0),
        0u);
    EXPECT_NE(renders[0].viewer, nullptr);
    // Both reflections name the same outer camera, so neither was requested for a viewer of its
    // own.
    EXPECT_EQ(renders[0].viewer, renders[1].viewer);
}

}  // namespace
