/*
 * Checks how the dye brush turns a chosen colour number into materials, and how strokes put them
 * on pieces. Choosing a colour fills the brush's current looks and its tip; a downward stroke then
 * gives a touched piece the look for its tag and length and records the colour in its Beard. That
 * record is what lets the free-mode trimmer find the matching short look later. Materials are
 * compared by pointer, so a test sees exactly which list entry was used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Beard.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/Utility.h"
#include "host/AnimationController.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "support/BarberFixture.h"
#include "support/Must.h"
#include "tools/ColorBrush.h"
#include "tools/TrimmerFreeMode.h"

namespace {

using Materials = std::vector<std::shared_ptr<host::Material>>;

// Names end in the index, from 0 to count - 1, and each entry is a separate material, so two looks
// of one list never compare equal.
Materials Looks(const std::string& prefix, int count) {
    Materials looks;
    for (int i = 0; i < count; ++i) {
        looks.push_back(host::Material::Make(prefix + std::to_string(i), "Standard"));
    }
    return looks;
}

// The barber's beard with the dye brush out and four colours on its panel.
class ColorBrushTest : public ::testing::Test {
protected:
    static constexpr int kDyes = 4;

    ColorBrushTest() {
        brush = &f.AddTool<ColorBrush>("ColorBrush");
        // The look lists hold five entries and are indexed by the colour number itself, while the
        // tip list holds four and is indexed by the number less one. Colours 1 to 4 therefore fit
        // both.
        brush->lLongHMat = Looks("LongHair", kDyes + 1);
        brush->lLongbMat = Looks("LongBeard", kDyes + 1);
        brush->lShortbMat = Looks("Short", kDyes + 1);
        brush->colorbrush = Looks("Tip", kDyes);
        // Until a colour is chosen, all four current looks are the beard's own long look.
        brush->hLongMat = brush->bLongMat = brush->hShortMat = brush->bShortMat = f.longLook;
        tip = &brush->object().CreateChild("Tip");
        tip->AddComponent<host::MeshRenderer>();
        brush->colorportionOfTool = tip;
        panel = &f.world.CreateObject("ColorPanel");
        auto& animator = panel->AddComponent<host::AnimationController>();
        // The closing trigger has to be declared on the animator, since the panel test reads it
        // back by this name.
        animator.AddParameter("ColorPanelClose", host::AnimationController::ParameterType::Trigger);
        brush->colorChoosePanel = panel;
        f.manager->allTools[static_cast<size_t>(Utility::Tool::COLORTOOL)] = &brush->object();
        f.SkipApproach();
        f.Select(static_cast<int>(Utility::Tool::COLORTOOL));
    }

    std::shared_ptr<host::Material> LookOf(const host::SceneObject& piece) const {
        return Must(piece.GetComponent<host::MeshRenderer>()).material();
    }

    BarberFixture f;
    ColorBrush* brush = nullptr;
    host::SceneObject* tip = nullptr;
    host::SceneObject* panel = nullptr;
};

TEST_F(ColorBrushTest, ChoosingAColourSetsEveryLookFromItsListAndTheTipFromTheOneBefore) {
    brush->ChooseColor(2);
    EXPECT_EQ(brush->hLongMat, brush->lLongHMat[2]);
    EXPECT_EQ(brush->bLongMat, brush->lLongbMat[2]);
    EXPECT_EQ(brush->bShortMat, brush->lShortbMat[2]);
    EXPECT_EQ(brush->hShortMat, brush->lShortbMat[2]) << "short hair shares the short-beard list";
    EXPECT_EQ(brush->Colorno, 2);
    // Colour 2 takes the second tip material, at index 1, although the looks come from index 2.
    EXPECT_EQ(Must(tip->GetComponent<host::MeshRenderer>()).material(), brush->colorbrush[1]);
}

TEST_F(ColorBrushTest, AColourNumberTheListsDoNotHoldChangesNothing) {
    // A valid colour is set first, so a refused number can be seen to leave the earlier choice
    // standing. 0 is refused even though the look lists have an entry there; its tip would be at
    // index -1. 5 is one past the end of the look lists.
    brush->ChooseColor(1);
    for (int no : {0, kDyes + 1, -3}) {
        SCOPED_TRACE(no);
        brush->ChooseColor(no);
        EXPECT_EQ(brush->Colorno, 1);
        EXPECT_EQ(brush->bLongMat, brush->lLongbMat[1]);
        EXPECT_EQ(Must(tip->GetComponent<host::MeshRenderer>()).material(), brush->colorbrush[0]);
    }
}

TEST_F(ColorBrushTest, ADyedBeardKeepsItsColourThroughAFreeModeTrim) {
    brush->ChooseColor(3);
    f.Stroke(*brush, f.ColumnPath(1, true));
    for (int row = 0; row < 3; ++row) {
        const host::SceneObject& piece = f.Piece(1, row);
        EXPECT_EQ(LookOf(piece), brush->lLongbMat[3]);
        // The recorded value is named one higher than the dye number: dye 3 is stored as color4.
        EXPECT_EQ(Must(piece.GetComponent<Beard>()).color, BeardColor::color4);
    }
    EXPECT_EQ(LookOf(f.Piece(0, 0)), f.longLook) << "the next column was not touched";

    f.Select(BarberFixture::kFreeTrimmer);
    f.Stroke(*f.freeTrimmer, f.ColumnPath(1, true));
    for (int row = 0; row < 3; ++row) {
        const host::SceneObject& piece = f.Piece(1, row);
        EXPECT_EQ(Must(piece.GetComponent<Beard>()).type, BeardType::Small);
        // The trimmer swaps the long dyed look for the short one of the same dye. It goes by the
        // colour recorded on the piece, so a brush that changed just the material would lose the
        // dye at this point.
        EXPECT_EQ(LookOf(piece), f.dyedShortLooks[3]);
    }
}

TEST_F(ColorBrushTest, PiecesTakeTheLookOfTheirTagAndLength) {
    brush->ChooseColor(2);
    struct Case {
        const char* tag;
        BeardType type;
        std::shared_ptr<host::Material> look;
    };
    // Short hair and short beard expect the same material, since they share a list. Foam expects
    // the look it started with, which stands for a piece the brush must leave alone.
    const std::vector<Case> cases = {
        {"Hair", BeardType::Large, brush->lLongHMat[2]},
        {"Hair", BeardType::Small, brush->lShortbMat[2]},
        {"Beard", BeardType::Large, brush->lLongbMat[2]},
        {"Beard", BeardType::Small, brush->lShortbMat[2]},
        {"Foam", BeardType::Large, f.longLook},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.type == BeardType::Large ? " long" : " short"));
        // The same column serves all the cases, so tag, length, colour and material are set afresh
        // each time; otherwise the dye of one case would carry into the next.
        for (int row = 0; row < 3; ++row) {
            host::SceneObject& piece = f.Piece(2, row);
            piece.SetTag(c.tag);
            Must(piece.GetComponent<Beard>()).type = c.type;
            Must(piece.GetComponent<Beard>()).color = BeardColor::color1;
            Must(piece.GetComponent<host::MeshRenderer>()).SetMaterial(f.longLook);
        }
        f.Stroke(*brush, f.ColumnPath(2, true));
        EXPECT_EQ(LookOf(f.Piece(2, 1)), c.look);
        // An expected look equal to the starting one means no dye, and then the recorded colour
        // must stay color1 as well. Dye 2 is recorded as color3.
        const bool dyed = c.look != f.longLook;
        EXPECT_EQ(Must(f.Piece(2, 1).GetComponent<Beard>()).color,
                  dyed ? BeardColor::color3 : BeardColor::color1);
    }
}

TEST_F(ColorBrushTest, UpwardStrokesAndARestingBrushDyeNothing) {
    brush->ChooseColor(1);
    f.Stroke(*brush, f.ColumnPath(0, false));
    EXPECT_EQ(LookOf(f.Piece(0, 1)), f.longLook);

    // A piece moved into the resting brush's tip.
    host::SceneObject& piece = f.Piece(3, 0);
    // The piece is taken off its parent and put at the blade while the brush rests. The few steps
    // let any contact be noticed, so the test shows that touch without a stroke does not dye.
    piece.SetParent(nullptr);
    piece.SetPosition(brush->object().FindDescendant("Blade")->position());
    f.driver.Step(3);
    EXPECT_EQ(LookOf(piece), f.longLook);
}

TEST_F(ColorBrushTest, ClosingThePanelPlaysItsCloseAndPutsItAwayASecondLater) {
    auto* animator = panel->GetComponent<host::AnimationController>();
    brush->CloseColorPanel();
    EXPECT_TRUE(animator->GetBool("ColorPanelClose"));
    // The panel must stay active while its closing animation plays. It is still there at 0.9
    // seconds and gone by 1.1, which puts the switch-off at about one second.
    f.driver.RunSeconds(0.9f);
    EXPECT_TRUE(panel->activeSelf());
    f.driver.RunSeconds(0.2f);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
