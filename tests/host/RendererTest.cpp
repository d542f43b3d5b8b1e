/*
 * Checks what renderers keep and report, without drawing anything. Mesh and material are shared
 * pointers: swapping one affects a single renderer, while editing a shared material shows wherever
 * it is used. Visibility and world bounds are derived from the owning object, so they follow its
 * activity and placement. Skinned renderers add blend shape weights, checked against the shapes
 * the mesh has at the time of the call, with a version that rises on accepted changes.
 */
#include <gtest/gtest.h>

#include "host/Lighting.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/SkinnedMeshRenderer.h"
#include "host/World.h"

using namespace host;

namespace {

// A unit quad in the xy plane, facing +z.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Two counter-clockwise triangles sharing the diagonal from vertex 0 to vertex 2; this winding
    // is what makes the normals point to +z.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateNormals();
    // The bounds are empty until Apply has run, and the world bounds test depends on them.
    mesh->Apply();
    return mesh;
}

class RendererTest : public ::testing::Test {
protected:
    World world;
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;

    // The two roots are made while the scene loads, so the pointers are set before a test body
    // starts.
    void SetUp() override {
        world.RegisterScene("S", [this](Scene& s, World&) {
            a = &s.CreateRoot("a");
            b = &s.CreateRoot("b");
        });
        world.LoadSceneNow("S");
    }
};

}  // namespace

TEST_F(RendererTest, SwappingTheMaterialChangesOnlyThatRendererAndSharesTheMaterial) {
    auto longHair = Material::Make("long", "Hair");
    auto shortHair = Material::Make("short", "Hair");
    auto& ra = a->AddComponent<MeshRenderer>(Quad(), longHair);
    auto& rb = b->AddComponent<MeshRenderer>(Quad(), longHair);

    ra.SetMaterial(shortHair);
    EXPECT_EQ(ra.material(), shortHair);
    EXPECT_EQ(rb.material(), longHair);

    // Shared, not copied: recolouring the material shows on every renderer using it.
    longHair->SetColor(Vec4(0.3f));
    EXPECT_EQ(rb.material()->color(), Vec4(0.3f));
}

TEST_F(RendererTest, SetMaterialReplacesOnlyTheFirstOfSeveralAndAddsOneToNone) {
    auto m1 = Material::Make("1", "Lit"), m2 = Material::Make("2", "Lit"),
         m3 = Material::Make("3", "Lit");
    auto& r = a->AddComponent<MeshRenderer>();
    EXPECT_EQ(r.material(), nullptr);
    // With no slot to replace, the call creates one. Further down, with two slots, it swaps the
    // first and leaves the second alone.
    r.SetMaterial(m1);
    ASSERT_EQ(r.sharedMaterials().size(), 1u);
    r.SetSharedMaterials({m1, m2});
    r.SetMaterial(m3);
    ASSERT_EQ(r.sharedMaterials().size(), 2u);
    EXPECT_EQ(r.sharedMaterials()[0], m3);
    EXPECT_EQ(r.sharedMaterials()[1], m2);
}

TEST_F(RendererTest, VisibleFollowsTheSwitchAndTheObjectsActivity) {
    auto& r = a->AddComponent<MeshRenderer>(Quad());
    EXPECT_TRUE(r.visible());
    r.SetEnabled(false);
    EXPECT_FALSE(r.visible());
    r.SetEnabled(true);
    // The renderer's own switch is back on at this point, so the object's activity alone hides it.
    a->SetActive(false);
    EXPECT_FALSE(r.visible());
    a->SetActive(true);
    EXPECT_TRUE(r.visible());
}

TEST_F(RendererTest, WorldBoundsFollowTheObjectsPlacement) {
    auto& r = a->AddComponent<MeshRenderer>(Quad());
    a->SetPosition(Vec3(10, 0, 0));
    a->SetLocalScale(Vec3(2.0f));
    // The quad spans 0 to 1, so doubled and moved by 10 it covers x from 10 to 12 and y from 0 to
    // 2.
    const Bounds w = r.bounds();
    EXPECT_NEAR(w.min.x, 10.0f, 1e-5f);
    EXPECT_NEAR(w.max.x, 12.0f, 1e-5f);
    EXPECT_NEAR(w.max.y, 2.0f, 1e-5f);

    a->AddComponent<MeshRenderer>();
    // Index 1 is the renderer just added; the components come back in the order they were added.
    EXPECT_TRUE(a->GetComponents<MeshRenderer>()[1]->bounds().empty) << "no mesh covers nothing";
}

TEST_F(RendererTest, BlendShapeWeightsAreKeptAsGivenByIndexIncludingOvershoot) {
    auto mesh = Quad();
    ASSERT_TRUE(mesh->AddBlendShape({"eyesClosed", std::vector<Vec3>(4, Vec3(0, 0, 1)), {}}));
    ASSERT_TRUE(mesh->AddBlendShape({"pain", std::vector<Vec3>(4, Vec3(1, 0, 0)), {}}));
    auto& face = a->AddComponent<SkinnedMeshRenderer>(mesh);

    // The values include one above 100 and one below 0, and both must come back unclamped.
    for (float w : {2.0f, 100.0f, 102.0f, -3.0f}) {
        const unsigned before = face.weightsVersion();
        face.SetBlendShapeWeight(0, w);
        EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(0), w);
        EXPECT_GT(face.weightsVersion(), before);
    }
    EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(1), 0.0f) << "the other shape is untouched";
}

TEST_F(RendererTest, AWeightForAShapeTheMeshLacksIsRefusedWithALogLine) {
    auto mesh = Quad();
    ASSERT_TRUE(mesh->AddBlendShape({"only", std::vector<Vec3>(4, Vec3(0)), {}}));
    auto& face = a->AddComponent<SkinnedMeshRenderer>(mesh);
    LogCapture log(world.log());
    const unsigned before = face.weightsVersion();
    face.SetBlendShapeWeight(1, 50.0f);
    face.SetBlendShapeWeight(-1, 50.0f);
    // Refused calls leave the version alone, so code that watches it sees no change.
    EXPECT_EQ(face.weightsVersion(), before);
    // Reading an index the mesh lacks gives 0 instead of failing.
    EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(1), 0.0f);
    // One line for each of the two refused calls, index 1 being past the end and -1 below the
    // start.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("'a'"));
}

TEST_F(RendererTest, AShapeAddedAfterTheMeshWasGivenCanStillBeWeighted) {
    auto mesh = Quad();
    auto& face = a->AddComponent<SkinnedMeshRenderer>(mesh);
    // Added after the renderer got the mesh, so the weights can't be sized once and for all when
    // the mesh is assigned.
    ASSERT_TRUE(mesh->AddBlendShape({"late", std::vector<Vec3>(4, Vec3(0)), {}}));
    face.SetBlendShapeWeight(0, 40.0f);
    EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(0), 40.0f);

    // The new quad has no shapes at all, so index 0 is now out of range and the 40 set before must
    // not show through.
    face.SetSharedMesh(Quad());
    EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(0), 0.0f) << "a new mesh starts with no weights";
}

TEST_F(RendererTest, LightingClampsThePixelLightCountAndDefaultsToUprightCulling) {
    Lighting& lighting = world.Get<Lighting>();
    EXPECT_FALSE(lighting.invertCulling);
    lighting.SetPixelLightCount(0);
    EXPECT_EQ(lighting.pixelLightCount(), 0);
    // Negative counts are raised to 0. The zero set just before is accepted as it is, so 0 is a
    // valid setting as well as the lower limit.
    lighting.SetPixelLightCount(-2);
    EXPECT_EQ(lighting.pixelLightCount(), 0);
    lighting.SetPixelLightCount(3);
    EXPECT_EQ(world.Get<Lighting>().pixelLightCount(), 3) << "one lighting per world";
}
