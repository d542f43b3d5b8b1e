/*
 * Strokes razor, trimmers and scissors over a beard of four columns and three rows, and checks
 * what each leaves behind. A cut hides the piece and takes its record off the manager's current
 * list; a trim keeps the piece, makes it short and moves its record to the end. Both drop a
 * clipping effect from a pool, in the colour the piece had. Pieces and records are matched by
 * name, and the names count along the rows, so the piece at column 1, row 2 is "9".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Beard.h"
#include "core/GameManager.h"
#include "host/AnimationController.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/ParticleEffect.h"
#include "host/SceneObject.h"
#include "host/Template.h"
#include "menus/SoundController.h"
#include "support/BarberFixture.h"
#include "support/SoundRig.h"
#include "tools/PoolManager.h"
#include "tools/Razor.h"
#include "tools/Scissor.h"
#include "tools/ScissorForBeardCut.h"
#include "tools/ScissorForNewHairCut.h"
#include "tools/Trimmer.h"
#include "tools/TrimmerFreeMode.h"

namespace {

// Keeps the order of the list, which matters because trimming moves records to the end.
std::vector<std::string> Names(const BeardList& list) {
    std::vector<std::string> names;
    for (const auto& record : list) names.push_back(record->name);
    return names;
}

std::shared_ptr<host::Material> LookOf(const host::SceneObject& piece) {
    const auto* renderer = piece.GetComponent<host::MeshRenderer>();
    return renderer ? renderer->material() : nullptr;
}

// A piece without a Beard gives -1, which is no real type, so a comparison with Small or Large
// fails instead of passing by chance.
BeardType TypeOf(const host::SceneObject& piece) {
    const auto* beard = piece.GetComponent<Beard>();
    return beard ? beard->type : static_cast<BeardType>(-1);
}

// The pointer belongs to the list and is valid only while the record stays in it, so look it up
// again after each stroke. If names repeat, the first one is returned.
const BeardDetails* Record(const BeardList& list, const std::string& name) {
    for (const auto& record : list)
        if (record->name == name) return record.get();
    return nullptr;
}

class CuttingTest : public ::testing::Test {
protected:
    BarberFixture f;
    void SetUp() override { f.SkipApproach(); }

    // The holder does not exist until the first effect of its kind is asked for, so null means
    // that the effect was never used. Effects waiting for use are its children, while those handed
    // out are roots of the scene: after three cuts, ten made means seven here and three out.
    host::SceneObject* Holder(const host::Template& effect) const {
        return f.pools->FindChild(effect.name() + "Pool");
    }
    // The root objects of the scene that are falling effects handed out by the pool.
    int EffectsOut(const host::Template& effect) const {
        int out = 0;
        for (const auto& root : f.world.activeScene()->roots())
            if (root->name() == effect.name() && root->activeSelf()) ++out;
        return out;
    }
    // Lists the records, not the objects in the scene; the two can differ, for example where a cut
    // piece keeps its record.
    std::vector<std::string> Standing() const { return Names(*f.manager->currentBeard); }
    // The effects of that template handed out by the pool.
    std::vector<const host::ParticleEffect*> Out(const host::Template& effect) const {
        std::vector<const host::ParticleEffect*> out;
        for (const auto& root : f.world.activeScene()->roots())
            if (root->name() == effect.name() && root->activeSelf())
                out.push_back(root->GetComponent<host::ParticleEffect>());
        return out;
    }
};

TEST_F(CuttingTest, ADownwardRazorStrokeCutsTheColumnAndEnablesDone) {
    EXPECT_FALSE(f.done->interactable);
    f.Stroke(*f.razor, f.ColumnPath(1, true));

    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(f.Piece(1, row).activeSelf()) << "row " << row;
        EXPECT_EQ(Record(*f.manager->currentBeard, f.Piece(1, row).name()), nullptr);
        EXPECT_TRUE(f.Piece(0, row).activeSelf());
        EXPECT_TRUE(f.Piece(2, row).activeSelf());
    }
    EXPECT_EQ(f.manager->currentBeard->size(), 9u);
    // The cut takes three records off the current list, 12 - 3 = 9, but the full list must keep
    // all 12.
    EXPECT_EQ(f.manager->allBeard->size(), 12u);
    EXPECT_TRUE(f.done->interactable);
    EXPECT_EQ(EffectsOut(*f.largeFall), 3);
    EXPECT_EQ(Holder(*f.largeFall)->childCount(), 7u);
    // The pieces were long, so the small effect was never needed and its pool was not even
    // created.
    EXPECT_EQ(Holder(*f.smallFall), nullptr);
}

TEST_F(CuttingTest, TheFirstCutFillsThePoolWithTenAndHandsOutOne) {
    // Down the column only as far as its first piece.
    std::vector<host::Vec3> path = f.ColumnPath(2, true);
    // The path is cut short just below the centre of the top piece, so the blade passes that piece
    // and stops before the next one. The checks then run before the release, with exactly one cut
    // made.
    path.back() = f.PieceCentre(2, 0) + host::Vec3(0.0f, -0.004f, f.ToolPlaneZ());
    f.PressAndMove(*f.razor, path);
    EXPECT_FALSE(f.Piece(2, 0).activeSelf());
    ASSERT_NE(Holder(*f.largeFall), nullptr);
    // The first request makes ten effects and hands one out, which leaves nine waiting under the
    // holder.
    EXPECT_EQ(Holder(*f.largeFall)->childCount(), 9u);
    EXPECT_EQ(EffectsOut(*f.largeFall), 1);
    // The effect drops where the piece was.
    for (const auto& root : f.world.activeScene()->roots()) {
        if (root->name() == f.largeFall->name() && root->activeSelf()) {
            EXPECT_LT(glm::distance(root->position(), f.Piece(2, 0).position()), 1e-4f);
        }
    }
    f.Release();
}

TEST_F(CuttingTest, AnUpwardStrokeCutsNothingButItsContactStillEnablesDone) {
    f.Stroke(*f.razor, f.ColumnPath(1, false));
    for (auto* piece : f.pieces) EXPECT_TRUE(piece->activeSelf()) << piece->name();
    EXPECT_EQ(f.manager->currentBeard->size(), 12u);
    EXPECT_EQ(Holder(*f.largeFall), nullptr);
    // Contact alone enables the button, whichever way the tool moves, so it does not prove that
    // anything was cut.
    EXPECT_TRUE(f.done->interactable);
}

TEST_F(CuttingTest, TheTrimmerTrimsOnceAndTheRazorThenCutsTheShortPiece) {
    f.Select(BarberFixture::kTrimmer);
    f.Stroke(*f.trimmer, f.ColumnPath(0, true));
    host::SceneObject& trimmed = f.Piece(0, 1);
    EXPECT_TRUE(trimmed.activeSelf());
    EXPECT_EQ(TypeOf(trimmed), BeardType::Small);
    EXPECT_EQ(LookOf(trimmed), f.shortLook);
    EXPECT_EQ(TypeOf(f.Piece(1, 1)), BeardType::Large);
    // The trimmed records moved to the end, in the order they were trimmed.
    const std::vector<std::string> after = Standing();
    // The length is checked before the last three names are read, as a shorter list would make the
    // iterator arithmetic invalid. It is still 12 because trimming moves records without removing
    // any.
    ASSERT_EQ(after.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(after.end() - 3, after.end()),
              (std::vector<std::string>{"0", "4", "8"}));
    EXPECT_EQ(Record(*f.manager->currentBeard, "4")->type, BeardType::Small);
    EXPECT_EQ(EffectsOut(*f.largeFall), 3);

    // A second pass finds nothing long to trim.
    f.Stroke(*f.trimmer, f.ColumnPath(0, true));
    // The pieces are short now, so the second pass must neither reorder the records nor drop more
    // clippings.
    EXPECT_EQ(Standing(), after);
    EXPECT_EQ(EffectsOut(*f.largeFall), 3);

    f.Select(BarberFixture::kRazor);
    // A trimmed piece can still be cut. This time the record goes for good, 12 - 3 = 9, and the
    // effect follows the piece's length at the moment of the cut.
    f.Stroke(*f.razor, f.ColumnPath(0, true));
    EXPECT_FALSE(trimmed.activeSelf());
    EXPECT_EQ(Record(*f.manager->currentBeard, "4"), nullptr);
    EXPECT_EQ(f.manager->currentBeard->size(), 9u);
    EXPECT_EQ(EffectsOut(*f.smallFall), 3) << "short pieces drop the small effect";
}

TEST_F(CuttingTest, TheBeardScissorTrimsLikeTheTrimmer) {
    f.Select(BarberFixture::kBeardScissor);
    f.Stroke(*f.beardScissor, f.ColumnPath(3, true));
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(f.Piece(3, row).activeSelf());
        EXPECT_EQ(TypeOf(f.Piece(3, row)), BeardType::Small);
    }
    // Column 3 holds "3", "7" and "11", trimmed from top to bottom, so the bottom one ends up last
    // in the list.
    EXPECT_EQ(Standing().back(), f.Piece(3, 2).name());
}

TEST_F(CuttingTest, TheFreeModeTrimmerKeepsTheDyeOfEachPiece) {
    struct Case {
        int column;
        int colour;
        int expectedLook;  // index into the dyed looks, or -1 for "unchanged"
    };
    // Colour 7 has no dyed short look. Its pieces still become short but keep the long material,
    // so an unknown colour must not be used as an index.
    const std::vector<Case> cases = {{0, 0, 0}, {1, 3, 3}, {2, 4, 4}, {3, 7, -1}};
    for (const Case& c : cases) {
        for (int row = 0; row < 3; ++row) {
            if (auto* beard = f.Piece(c.column, row).GetComponent<Beard>())
                beard->color = static_cast<BeardColor>(c.colour);
        }
    }

    f.Select(BarberFixture::kFreeTrimmer);
    for (const Case& c : cases) f.Stroke(*f.freeTrimmer, f.ColumnPath(c.column, true));

    for (const Case& c : cases) {
        host::SceneObject& piece = f.Piece(c.column, 1);
        EXPECT_EQ(TypeOf(piece), BeardType::Small) << "colour " << c.colour;
        const auto look = LookOf(piece);
        if (c.expectedLook < 0)
            EXPECT_EQ(look, f.longLook) << "colour " << c.colour;
        else
            EXPECT_EQ(look, f.dyedShortLooks[static_cast<size_t>(c.expectedLook)])
                << "colour " << c.colour;
    }
}

// Clippings are the colour of what was cut: a trimmed piece drops its long colour, not the
// short look it is given, and a piece dyed since drops the dye.
TEST_F(CuttingTest, ClippingsTakeTheColourOfThePieceTheyComeFrom) {
    // The three colours differ clearly, so a clipping shows where its colour came from. The short
    // look is nearly black to expose a trimmer that reads the colour after swapping the material.
    // Violet is half transparent to test that the clipping is made opaque.
    const host::Vec4 blond(0.93f, 0.76f, 0.32f, 1.0f);
    const host::Vec4 violet(0.56f, 0.26f, 0.76f, 0.5f);
    f.longLook->SetColor(blond);
    f.shortLook->SetColor(host::Vec4(0.1f, 0.1f, 0.1f, 1.0f));
    auto dyed = host::Material::Make("DyedLong", "Standard");
    dyed->SetColor(violet);
    for (int row = 0; row < 3; ++row)
        f.Piece(2, row).GetComponent<host::MeshRenderer>()->SetMaterial(dyed);

    f.Select(BarberFixture::kTrimmer);
    f.Stroke(*f.trimmer, f.ColumnPath(0, true));
    f.Select(BarberFixture::kRazor);
    f.Stroke(*f.razor, f.ColumnPath(2, true));

    const std::vector<const host::ParticleEffect*> out = Out(*f.largeFall);
    // Three trimmed and three razored pieces were all long when touched, so all six clippings come
    // from the large effect.
    ASSERT_EQ(out.size(), 6u);
    std::vector<host::Vec4> colours;
    for (const auto* effect : out) {
        colours.push_back(effect->startColor);
        // The end colour keeps the red, green and blue of the start and takes alpha 0, so the
        // clipping fades without changing hue.
        EXPECT_EQ(effect->endColor, host::Vec4(host::Vec3(effect->startColor), 0.0f))
            << "a clipping fades in its own colour";
    }
    EXPECT_EQ(std::count(colours.begin(), colours.end(), blond), 3) << "the trimmed column";
    EXPECT_EQ(std::count(colours.begin(), colours.end(), host::Vec4(0.56f, 0.26f, 0.76f, 1.0f)), 3)
        << "the dyed column, opaque";
}

TEST_F(CuttingTest, TheNewHairCutScissorKeepsTheRecordsOfItsTwoSpecialPieces) {
    // Both the piece and its record are renamed, since the record is found through the piece's
    // name. Column 1 has the records at indices 1, 5 and 9; the first two become the special ones.
    f.Piece(1, 0).SetName("child0");
    f.Piece(1, 1).SetName("child1");
    (*f.manager->currentBeard)[1]->name = "child0";
    (*f.manager->currentBeard)[5]->name = "child1";
    f.Select(BarberFixture::kHairScissor);
    f.Stroke(*f.hairScissor, f.ColumnPath(1, true));

    for (int row = 0; row < 3; ++row) EXPECT_FALSE(f.Piece(1, row).activeSelf());
    EXPECT_NE(Record(*f.manager->currentBeard, "child0"), nullptr);
    EXPECT_NE(Record(*f.manager->currentBeard, "child1"), nullptr);
    EXPECT_EQ(Record(*f.manager->currentBeard, "9"), nullptr);
    // All three pieces vanish, but just "9" loses its record: 12 - 1 = 11.
    EXPECT_EQ(f.manager->currentBeard->size(), 11u);
}

TEST_F(CuttingTest, ThePlainScissorRemovesEveryCutRecord) {
    f.Piece(1, 0).SetName("child0");
    (*f.manager->currentBeard)[1]->name = "child0";
    f.Select(BarberFixture::kScissor);
    f.Stroke(*f.scissor, f.ColumnPath(1, true));
    // The special name means nothing to this scissor, so all three records go and 12 - 3 = 9
    // remain.
    EXPECT_EQ(Record(*f.manager->currentBeard, "child0"), nullptr);
    EXPECT_EQ(f.manager->currentBeard->size(), 9u);
}

class CuttingSoundTest : public CuttingTest {
protected:
    // The rig is built on the world of the base class's fixture, which is complete before this
    // member is constructed.
    SoundRig rig{f.world};
    const host::AudioSource& source() const { return *rig.sound->audioSourceForSounds; }
    // The name of the tool clip playing now, or empty.
    std::string Playing() const {
        return source().isPlaying() ? SoundRig::ClipOn(source()) : std::string();
    }
};

TEST_F(CuttingSoundTest, TheRazorSoundsOncePerPieceItCuts) {
    const unsigned before = source().playCount();
    f.Stroke(*f.razor, f.ColumnPath(2, true));
    // Three pieces give three plays of a clip that does not loop, in contrast to the tools below
    // that sound for as long as they are held.
    EXPECT_EQ(source().playCount() - before, 3u);
    EXPECT_EQ(SoundRig::ClipOn(source()), "Tool1");
    EXPECT_FALSE(source().loop);
}

TEST_F(CuttingSoundTest, TheTrimmerHumsFromPickUpToRelease) {
    f.Select(BarberFixture::kTrimmer);
    // An empty path picks the tool up without moving it, so the hum is shown to come from holding
    // the trimmer and not from touching a piece.
    f.PressAndMove(*f.trimmer, {});
    EXPECT_EQ(Playing(), "Tool2");
    EXPECT_TRUE(source().loop);
    f.Release();
    EXPECT_EQ(Playing(), "");
}

TEST_F(CuttingSoundTest, TheScissorsMoveTheirBladesAndSoundWhileHeld) {
    auto& blades = f.scissor->object().AddComponent<host::AnimationController>();
    blades.AddParameter("Scissor", host::AnimationController::ParameterType::Int);
    // The scissor is given its animator by hand here. The integer parameter must have been
    // declared before the pick-up sets it to 1; the release sets it back to 0.
    f.scissor->anim = &blades;
    f.Select(BarberFixture::kScissor);
    f.PressAndMove(*f.scissor, {});
    EXPECT_EQ(blades.GetInteger("Scissor"), 1);
    EXPECT_EQ(Playing(), "Tool3");
    f.Release();
    EXPECT_EQ(blades.GetInteger("Scissor"), 0);
    EXPECT_EQ(Playing(), "");
}

TEST_F(CuttingTest, APieceWithoutRecordIsStillCutAndTheListStaysAsItWas) {
    // Index 5 is the record of the middle piece of column 1 (row 1 * 4 + column 1), so that piece
    // stays in the scene with no record.
    f.manager->currentBeard->erase(f.manager->currentBeard->begin() + 5);
    const std::vector<std::string> before = Standing();
    std::vector<host::Vec3> path = f.ColumnPath(1, true);
    f.Stroke(*f.razor, path);
    EXPECT_FALSE(f.Piece(1, 1).activeSelf());
    // Three pieces are cut but two have records, so the list goes from 11 to 9. The failed lookup
    // must not remove some other record in its place.
    EXPECT_EQ(f.manager->currentBeard->size(), before.size() - 2);
}

}  // namespace
