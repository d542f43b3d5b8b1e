/*
 * Checks how combing and then cutting a grid of hair pieces moves a two-phase controller forward
 * and how the score is worked out. The scene helper builds hidden pieces, a comb, one button per
 * phase and, if wanted, the controller; its stroke method turns a piece count into one finger
 * path. A stroke makes the comb show pieces and raise the controller's counter, and the release is
 * where a completed phase hands over to the next. The controller is reached through a static
 * instance, so tests also cover a scene without one and a scene that has been replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/Utility.h"
#include "host/AudioSource.h"
#include "host/ContactVolume.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"
#include "host/World.h"
#include "menus/SoundController.h"
#include "support/BarberFixture.h"
#include "support/Must.h"
#include "support/SoundRig.h"
#include "tools/Comb.h"
#include "tools/HairToolController.h"
#include "tools/ScissorForNewHairCut.h"

namespace {

// A hair-cut scene: hair pieces (hidden until combed) on the barber grid, the comb, and the
// hair-tool controller with one button per phase: comb first, then the scissors.
class HairCut {
public:
    HairCut(int columns, int rows, bool withController = true)
        : barber(Options(columns, rows)), rows_(rows) {
        host::World& world = barber.world;
        hair = &world.CreateObject("ShortHair");
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // Names and the pieces vector are both row-major: with 5 columns, row 1 column 2
                // is "Hair7" and pieces[7].
                host::SceneObject& piece =
                    hair->CreateChild("Hair" + std::to_string(row * columns + column));
                piece.SetTag(Tags::Hair);
                piece.SetLocalPosition(barber.PieceCentre(column, row));
                piece.AddComponent<host::SphereVolume>(BarberFixture::kPieceRadius);
                // Only the renderer is off; the object and its sphere stay active, so the comb can
                // still touch a piece that cannot be seen.
                piece.AddComponent<host::MeshRenderer>().SetEnabled(false);
                pieces.push_back(&piece);
            }
        }
        comb = &barber.AddTool<Comb>("Comb");
        // Registers the comb under the same index that SelectComb passes to the fixture, so
        // selection by number finds this object.
        barber.manager->allTools[static_cast<size_t>(Utility::Tool::COMB_1)] = &comb->object();

        host::SceneObject& canvas = *world.FindObject("Canvas");
        combButton = &canvas.CreateChild("CombButton");
        scissorButton = &canvas.CreateChild("ScissorButton");
        if (withController) {
            host::SceneObject& object = world.CreateObject("HairTools");
            // The controller is added while its object is inactive, so its parent and button list
            // are in place before activation starts it.
            object.SetActive(false);
            controller = &object.AddComponent<HairToolController>();
            controller->allShortHairParent = hair;
            // The order is the phase order: index 0 is the comb button and index 1 the scissor
            // button, matching the values ActiveToolIndex is compared with.
            controller->uiTools = {combButton, scissorButton};
            object.SetActive(true);
        }
        // Comes last because the first phase starts when the approach ends, and by then pieces,
        // tools and buttons must exist.
        barber.SkipApproach();
    }

    // Static because the constructor calls it in the initializer list, before the barber member it
    // configures has been built.
    static BarberFixtureOptions Options(int columns, int rows) {
        BarberFixtureOptions options;
        options.columns = columns;
        options.rows = rows;
        options.beardParent = false;
        return options;
    }

    // Strokes down the columns over the first `count` pieces, row by row within a column, and
    // releases at the end unless asked to hold on.
    void Cover(const Tools& tool, int count, bool release = true) {
        std::vector<host::Vec3> path;
        for (int column = 0; count > 0; ++column) {
            // The last column takes only what is left. With 4 rows and a count of 9, columns 0 and
            // 1 take 4 pieces each and column 2 takes 1.
            const int rows = count < rows_ ? count : rows_;
            std::vector<host::Vec3> down = barber.ColumnPath(column, true);
            // A partial column ends slightly below the centre of its last wanted piece, so that
            // piece is passed over while the row beneath stays untouched.
            if (rows < rows_) down.back().y = barber.PieceCentre(column, rows - 1).y - 0.006f;
            path.insert(path.end(), down.begin(), down.end());
            // Since rows is capped at count, this reaches exactly zero and ends the loop; a count
            // of zero gives an empty path.
            count -= rows;
        }
        // The columns form one path under a single press, so the one release at the end is judged
        // on the total of the whole stroke.
        barber.PressAndMove(tool, path);
        if (release) barber.Release();
    }
    void SelectComb() { barber.Select(static_cast<int>(Utility::Tool::COMB_1)); }
    void SelectScissor() { barber.Select(BarberFixture::kHairScissor); }
    // Counts enabled renderers rather than active objects, because the pieces are active from the
    // start.
    int VisiblePieces() const {
        int visible = 0;
        for (const host::SceneObject* piece : pieces) {
            if (Must(piece->GetComponent<host::MeshRenderer>()).enabled()) ++visible;
        }
        return visible;
    }

    // Must stay declared before the sound rig, whose initializer uses this fixture's world;
    // members are built in declaration order.
    BarberFixture barber;
    SoundRig sound{barber.world};
    host::SceneObject* hair = nullptr;
    std::vector<host::SceneObject*> pieces;
    Comb* comb = nullptr;
    host::SceneObject* combButton = nullptr;
    host::SceneObject* scissorButton = nullptr;
    // Stays null when the scene is built without a controller, so such tests must not go through
    // it.
    HairToolController* controller = nullptr;

private:
    int rows_;
};

TEST(HairToolController, StartsInTheCombPhaseWhenTheApproachEnds) {
    HairCut cut(5, 2);
    EXPECT_EQ(HairToolController::instance.get(), cut.controller);
    EXPECT_EQ(cut.controller->GetShortHairChildCount(), 10);
    EXPECT_EQ(cut.controller->ActiveToolIndex(), 0);
    EXPECT_TRUE(cut.combButton->activeSelf());
    EXPECT_FALSE(cut.scissorButton->activeSelf());
}

TEST(HairToolController, WithTenPiecesTheScissorsComeOnlyAfterAllTen) {
    HairCut cut(5, 2);
    cut.SelectComb();
    // Nine pieces on the 5 by 2 grid are four full columns plus the top piece of the fifth,
    // leaving one uncombed at the release.
    cut.Cover(*cut.comb, 9);
    EXPECT_EQ(cut.controller->GetCounter(), 9);
    EXPECT_EQ(cut.VisiblePieces(), 9) << "the comb shows what it combs";
    EXPECT_EQ(cut.controller->ActiveToolIndex(), 0);
    EXPECT_TRUE(cut.comb->object().activeSelf());

    // Every column again: only the one piece still untouched adds.
    cut.Cover(*cut.comb, 10);
    EXPECT_EQ(cut.controller->ActiveToolIndex(), 1);
    // The counter restarts with the new phase, so the ten combed pieces do not count as cut.
    EXPECT_EQ(cut.controller->GetCounter(), 0);
    EXPECT_FALSE(cut.comb->object().activeSelf());
    EXPECT_FALSE(cut.combButton->activeSelf());
    EXPECT_TRUE(cut.scissorButton->activeSelf());
    for (const host::SceneObject* piece : cut.pieces) {
        // The pieces must be touchable again after the comb phase, or the scissors would find
        // nothing to cut.
        EXPECT_TRUE(Must(piece->GetComponent<host::ContactVolume>()).enabled());
    }
}

TEST(HairToolController, EachPhaseEarnsHalfTheResult) {
    struct Case {
        int cutInPhaseOne;
        float result;
    };
    // The expected values follow (phase index + counter / pieces) / 2. With 20 pieces in phase 1,
    // 10 cut gives (1 + 0.5) / 2 = 0.75 and 9 cut gives (1 + 0.45) / 2 = 0.725.
    for (const Case& c : {Case{10, 0.75f}, Case{9, 0.725f}, Case{20, 1.0f}}) {
        SCOPED_TRACE(c.cutInPhaseOne);
        HairCut cut(5, 4);
        EXPECT_FLOAT_EQ(cut.controller->CalculatingResult(), 0.0f);
        cut.SelectComb();
        // Holding on allows the score to be read before the release: (0 + 20/20) / 2 = 0.5. After
        // the switch it is (1 + 0/20) / 2, so the score does not jump.
        cut.Cover(*cut.comb, 20, /*release=*/false);
        EXPECT_FLOAT_EQ(cut.controller->CalculatingResult(), 0.5f);
        cut.barber.Release();
        ASSERT_EQ(cut.controller->ActiveToolIndex(), 1);
        EXPECT_FLOAT_EQ(cut.controller->CalculatingResult(), 0.5f);

        cut.SelectScissor();
        cut.Cover(*cut.barber.hairScissor, c.cutInPhaseOne);
        EXPECT_EQ(cut.controller->GetCounter(), c.cutInPhaseOne);
        EXPECT_FLOAT_EQ(cut.controller->CalculatingResult(), c.result);
        EXPECT_EQ(cut.controller->ActiveToolIndex(), 1) << "there is no phase after the second";
    }
}

TEST(HairToolController, ASceneWithoutPiecesScoresThePhaseAloneRatherThanNaN) {
    host::World world;
    world.log().SetSink({});
    world.RegisterScene("Empty", [](host::Scene&, host::World&) {});
    world.LoadSceneNow("Empty");
    host::SceneObject& hair = world.CreateObject("ShortHair");
    host::SceneObject& object = world.CreateObject("HairTools");
    object.SetActive(false);
    auto& controller = object.AddComponent<HairToolController>();
    controller.allShortHairParent = &hair;
    object.SetActive(true);
    EXPECT_EQ(controller.GetShortHairChildCount(), 0);
    // With no pieces the share would be 0 / 0. NaN compares unequal to everything, so the equality
    // check would catch it.
    EXPECT_EQ(controller.CalculatingResult(), 0.0f);
    // Sets the phase directly, since there is nothing to comb that could complete phase 0.
    controller.ActiveToolIndex(1);
    EXPECT_EQ(controller.CalculatingResult(), 0.5f);
}

TEST(HairToolController, IsAbsentOnceItsSceneIsGone) {
    HairCut cut(5, 2);
    cut.barber.world.RegisterScene("Next", [](host::Scene&, host::World&) {});
    cut.barber.world.LoadSceneNow("Next");
    // The instance is static and outlives the world, so it must read as empty once the scene that
    // held the controller is replaced.
    EXPECT_FALSE(HairToolController::instance);
}

TEST(Comb, SoundsAndShowsEachPieceOnceAndWithoutAControllerCountsNothing) {
    HairCut cut(5, 2, /*withController=*/false);
    ASSERT_FALSE(HairToolController::instance);
    host::AudioSource& tools = *cut.sound.sound->audioSourceForSounds;
    cut.SelectComb();
    // Read after the selection, so a sound played by selecting the comb is not counted as a
    // combing sound.
    const unsigned before = tools.playCount();
    cut.Cover(*cut.comb, 2);
    EXPECT_EQ(tools.playCount(), before + 2);
    EXPECT_EQ(SoundRig::ClipOn(tools), "Tool6");
    EXPECT_EQ(cut.VisiblePieces(), 2);
    // No phase test was added, so the release put nothing away.
    EXPECT_TRUE(cut.comb->object().activeSelf());
}

TEST(Comb, UpwardStrokesCombNothing) {
    HairCut cut(5, 2);
    cut.SelectComb();
    // The false argument asks for the column path from bottom to top.
    cut.barber.Stroke(*cut.comb, cut.barber.ColumnPath(0, false));
    EXPECT_EQ(cut.controller->GetCounter(), 0);
    EXPECT_EQ(cut.VisiblePieces(), 0);
}

}  // namespace
