// Batching needs no GL: which renderers share a draw, what each draw's material asks for,
// and the order the draws go in.
#include <gtest/gtest.h>

#include <memory>

#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/SkinnedMeshRenderer.h"
#include "host/Texture.h"
#include "host/World.h"
#include "platform/shared/Batches.h"

namespace desktop {
namespace {

// The shader name doubles as the material's name. Each call makes a new material, so two calls
// with the same shader give two materials that Build keeps in separate batches.
std::shared_ptr<host::Material> MaterialOf(const char* shader, float alpha = 1.0f) {
    auto material = host::Material::Make(shader, shader);
    material->SetColor(host::Vec4(1.0f, 1.0f, 1.0f, alpha));
    return material;
}

class BatchesTest : public ::testing::Test {
protected:
    // The world is declared first and so destroyed last; the lists below hold plain pointers to
    // renderers attached to its objects.
    host::World world;
    std::shared_ptr<host::Mesh> tuft = std::make_shared<host::Mesh>();
    std::shared_ptr<host::Mesh> box = std::make_shared<host::Mesh>();
    std::shared_ptr<host::Material> fallback = MaterialOf("Lit");
    std::vector<VisibleRenderer> visible;
    std::vector<Batch> batches;

    // Places a new object in the world and lists its renderer as visible. The distance is given by
    // hand and not worked out from `at`, so a test can set sorting distance and placement
    // independently. Mesh and material may be null.
    host::Renderer& Add(const std::shared_ptr<host::Mesh>& mesh,
                        const std::shared_ptr<host::Material>& material, float distance,
                        host::Vec3 at = host::Vec3(0.0f)) {
        host::SceneObject& o = world.CreateObject("piece");
        o.SetPosition(at);
        auto& r = o.AddComponent<host::MeshRenderer>(mesh, material);
        visible.push_back({&r, distance});
        return r;
    }
};

TEST_F(BatchesTest, RenderersSharingMeshAndMaterialAreOneBatchWithEveryPlacement) {
    const auto hair = MaterialOf("Hair");
    const auto skin = MaterialOf("Lit");
    Add(tuft, hair, 3.0f, {1, 0, 0});
    Add(tuft, hair, 1.5f, {2, 0, 0});
    Add(tuft, skin, 2.0f);  // another material: another batch
    Add(box, hair, 4.0f);   // another mesh: another batch
    Add(tuft, hair, 2.5f, {3, 0, 0});
    Batches::Build(visible, *fallback, batches);
    ASSERT_EQ(batches.size(), 3u);
    // In order of first appearance.
    EXPECT_EQ(batches[0].meshKey, tuft.get());
    EXPECT_EQ(batches[0].material, hair.get());
    // The third instance comes from the fifth Add: copies gather in the batch of their mesh and
    // material even when other batches were started in between.
    ASSERT_EQ(batches[0].instances.size(), 3u);
    // The fourth column of the model matrix is the translation, so this reads back the position
    // given to Add.
    EXPECT_EQ(host::Vec3(batches[0].instances[1].model[3]), host::Vec3(2, 0, 0));
    EXPECT_EQ(host::Vec3(batches[0].instances[2].model[3]), host::Vec3(3, 0, 0));
    // Ordered by its nearest copy.
    EXPECT_FLOAT_EQ(batches[0].distance, 1.5f);
    EXPECT_EQ(batches[1].material, skin.get());
    EXPECT_EQ(batches[2].meshKey, box.get());
}

TEST_F(BatchesTest, SwitchedOffMeshlessAndUnlitRenderersAreHandledApart) {
    // It has the same mesh and missing material as the one added two lines on, so if it were not
    // skipped it would show up as a second instance of the fallback batch.
    host::Renderer& off = Add(tuft, nullptr, 1.0f);
    off.SetEnabled(false);
    Add(nullptr, MaterialOf("Lit"), 1.0f);  // nothing to draw
    Add(tuft, nullptr, 2.0f);               // wears the fallback
    // Blend-shape renderers each draw their own mix, even of one mesh.
    for (int i = 0; i < 2; ++i) {
        host::SceneObject& o = world.CreateObject("face");
        visible.push_back({&o.AddComponent<host::SkinnedMeshRenderer>(tuft, fallback), 1.0f});
    }
    Batches::Build(visible, *fallback, batches);
    // Five renderers are listed: the first two give nothing, the third makes the fallback batch
    // and the two faces make one batch each.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].material, fallback.get());
    EXPECT_EQ(batches[0].instances.size(), 1u);
    // Both faces were given the same tuft mesh, so their key cannot be that mesh alone.
    EXPECT_NE(batches[1].meshKey, batches[2].meshKey);
    // Entries 0 to 2 of the visible list are the plain renderers, so entry 3 is the first face.
    EXPECT_EQ(batches[1].source, visible[3].renderer);
}

TEST_F(BatchesTest, TheMaterialDecidesProgramBlendingPictureAndLength) {
    struct Case {
        const char* shader;
        float alpha;
        bool picture;
        SurfaceProgram program;
        bool blended;
    };
    // Lit blends once its alpha drops to 0.5, while Particle uses the Unlit program and blends
    // even at alpha 1.
    const Case cases[] = {
        {"Lit", 1.0f, false, SurfaceProgram::Lit, false},
        {"Lit", 0.5f, true, SurfaceProgram::Lit, true},
        {"Hair", 1.0f, false, SurfaceProgram::Hair, false},
        {"Mirror", 1.0f, false, SurfaceProgram::Mirror, false},
        {"Unlit", 1.0f, true, SurfaceProgram::Unlit, false},
        {"Particle", 1.0f, false, SurfaceProgram::Unlit, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shader << " alpha " << c.alpha);
        // The fixture lives through the whole loop, so the previous case's renderer has to go. The
        // batches are not cleared here; Build must replace them for the size check to hold.
        visible.clear();
        auto material = MaterialOf(c.shader, c.alpha);
        // Set on every material, so that the programs other than Hair are seen to ignore it and
        // keep a length of 1.
        material->SetFloat("_Length", 0.4f);
        if (c.picture) material->SetTexture("_MainTex", std::make_shared<host::Texture>(2, 2));
        Add(tuft, material, 1.0f);
        Batches::Build(visible, *fallback, batches);
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].program, c.program);
        EXPECT_EQ(batches[0].blended, c.blended);
        EXPECT_EQ(batches[0].textured, c.picture);
        // Only tufts stretch.
        EXPECT_FLOAT_EQ(batches[0].length, c.program == SurfaceProgram::Hair ? 0.4f : 1.0f);
    }
}

// Opaque batches drawn alike join the first of them, whatever lies between; what differs in
// material, program, picture, light or length, what blends and what may not be placed keeps
// its own draw.
TEST_F(BatchesTest, OpaqueBatchesDrawnAlikeJoinTheFirstOfThem) {
    const auto room = MaterialOf("Lit");
    const auto glass = MaterialOf("Lit", 0.5f);
    // Same shader and colour as the room; only the flag set next tells the two apart.
    const auto shelf = MaterialOf("Lit");
    shelf->SetFloat("_VertexLit", 1.0f);
    const auto hair = MaterialOf("Hair");
    const auto longHair = MaterialOf("Hair");
    longHair->SetFloat("_Length", 2.0f);
    auto wall = std::make_shared<host::Mesh>(), chair = std::make_shared<host::Mesh>();
    auto head = std::make_shared<host::Mesh>();
    Add(wall, room, 5.0f);
    Add(tuft, hair, 1.0f);
    Add(chair, room, 2.0f, {1, 0, 0});
    Add(chair, room, 3.0f, {2, 0, 0});
    Add(box, glass, 1.0f);       // blended
    Add(box, shelf, 4.0f);       // lit otherwise
    Add(box, longHair, 1.0f);    // stretched otherwise
    Add(box, hair, 6.0f);        // joins the tufts
    Add(head, room, 0.5f);       // not placeable
    Add(box, glass, 1.5f, {3, 0, 0});
    Batches::Build(visible, *fallback, batches);
    // In order of first appearance: wall, tuft, chair, glass box, shelf box, long-haired box,
    // haired box, head. The chair's two copies and the glass box's two are already one batch each.
    ASSERT_EQ(batches.size(), 8u);
    // The predicate says which batches may be placed. The head shares the room's material but is
    // refused, so only the chair and the haired box join others, taking eight batches to six.
    Batches::Join(batches, [&](const Batch& b) { return b.meshKey != head.get(); });
    ASSERT_EQ(batches.size(), 6u);
    // The room's wall with the chair's two copies, as near as the nearest chair.
    EXPECT_EQ(batches[0].meshKey, wall.get());
    ASSERT_EQ(batches[0].joined.size(), 1u);
    EXPECT_EQ(batches[0].joined[0].meshKey, chair.get());
    EXPECT_EQ(batches[0].joined[0].instances.size(), 2u);
    // The wall alone is at 5 and the chair's copies at 2 and 3; the joined batch takes the
    // smallest.
    EXPECT_FLOAT_EQ(batches[0].distance, 2.0f);
    EXPECT_EQ(batches[1].meshKey, tuft.get());
    ASSERT_EQ(batches[1].joined.size(), 1u);
    EXPECT_EQ(batches[1].joined[0].meshKey, box.get());
    EXPECT_FLOAT_EQ(batches[1].distance, 1.0f);
    EXPECT_EQ(batches[2].material, glass.get());
    // Blending only keeps a batch from joining other meshes; copies of one mesh in one material
    // still share it.
    EXPECT_EQ(batches[2].instances.size(), 2u);
    EXPECT_EQ(batches[3].material, shelf.get());
    EXPECT_EQ(batches[4].material, longHair.get());
    EXPECT_EQ(batches[5].meshKey, head.get());
    for (size_t i = 2; i < batches.size(); ++i) EXPECT_TRUE(batches[i].joined.empty()) << i;
}

// Near opaque surfaces go first so that the depth test can reject what they hide; blended ones
// need what lies behind them drawn already.
TEST(BatchOrder, OpaqueNearToFarThenBlendedFarToNear) {
    std::vector<Batch> batches(6);
    const std::pair<bool, float> given[] = {{true, 1.0f},  {false, 5.0f}, {true, 7.0f},
                                            {false, 2.0f}, {true, 3.0f},  {false, 2.0f}};
    for (size_t i = 0; i < batches.size(); ++i) {
        batches[i].blended = given[i].first;
        batches[i].distance = given[i].second;
    }
    // The order points into the batches, so the vector must not be resized while the order is in
    // use. Opaque 1, 3 and 5 at 5, 2 and 2 become 3, 5, 1; blended 0, 2 and 4 at 1, 7 and 3 become
    // 2, 4, 0.
    const std::vector<const Batch*> order = Batches::DrawOrder(batches);
    // Equal distances keep their order.
    const std::vector<const Batch*> expected = {&batches[3], &batches[5], &batches[1],
                                                &batches[2], &batches[4], &batches[0]};
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace desktop
