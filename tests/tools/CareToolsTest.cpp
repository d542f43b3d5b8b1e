/*
 * Checks the care tools that change how pieces look without cutting them, and the cloth that picks
 * a colour at its start. The brush and pencil tests stroke tagged pieces and read the result from
 * the renderers, since showing foam or healing a scratch switches a renderer and leaves the object
 * itself in place. One test runs both tools inside a wash scene to prove that they leave its
 * progress alone. The cloth tests need no barber, just a bare world stepped by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/Utility.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "support/BarberFixture.h"
#include "support/Must.h"
#include "support/WashFixture.h"
#include "tools/Cloth.h"
#include "tools/HemostaticPencil.h"
#include "tools/ShavingBrush.h"
#include "tools/ToolController.h"

namespace {

// The renderer decides here, not the object's active state: a hidden foam patch is still an active
// object that a tool can touch.
bool Shown(const host::SceneObject& object) {
    return Must(object.GetComponent<host::MeshRenderer>()).enabled();
}

// Foam patches and razor scratches laid on the barber grid: column 0 foam (hidden until
// lathered), column 1 scratches (showing), column 2 a scratch already healed.
class FoamAndScratches : public ::testing::Test {
protected:
    FoamAndScratches() {
        brush = &f.AddTool<ShavingBrush>("FoamBrush");
        pencil = &f.AddTool<HemostaticPencil>("Pencil");
        // Each tool goes into the slot of its own enum value, because the tests later select it by
        // that same number.
        f.manager->allTools[static_cast<size_t>(Utility::Tool::FOAM_BRUSH)] = &brush->object();
        f.manager->allTools[static_cast<size_t>(Utility::Tool::HEMOSTATIC_PENCIL)] =
            &pencil->object();
        for (int row = 0; row < 3; ++row) {
            Mark(f.Piece(0, row), Tags::Foam, false);
            Mark(f.Piece(1, row), Tags::Scratch, true);
            Mark(f.Piece(2, row), Tags::Scratch, false);
        }
        f.SkipApproach();
    }
    // The tag tells the tools what a piece is, while the renderer flag says whether it shows. Both
    // must be set, as a healed scratch differs from an open one by the flag alone.
    static void Mark(host::SceneObject& piece, const std::string& tag, bool shown) {
        piece.SetTag(tag);
        Must(piece.GetComponent<host::MeshRenderer>()).SetEnabled(shown);
    }
    int ShownIn(int column) const {
        int shown = 0;
        for (int row = 0; row < 3; ++row) shown += Shown(f.Piece(column, row)) ? 1 : 0;
        return shown;
    }

    BarberFixture f;
    ShavingBrush* brush = nullptr;
    HemostaticPencil* pencil = nullptr;
};

TEST_F(FoamAndScratches, TheBrushLathersFoamOnDownwardStrokesOnly) {
    f.Select(static_cast<int>(Utility::Tool::FOAM_BRUSH));
    // The upward stroke comes first, while the foam is still hidden. After a downward one, the
    // patches would be showing and an upward stroke that lathered could not be told apart.
    f.Stroke(*brush, f.ColumnPath(0, false));
    EXPECT_EQ(ShownIn(0), 0);
    f.Stroke(*brush, f.ColumnPath(0, true));
    EXPECT_EQ(ShownIn(0), 3);
    // Scratches are not foam.
    f.Stroke(*brush, f.ColumnPath(2, true));
    EXPECT_EQ(ShownIn(2), 0);
}

TEST_F(FoamAndScratches, ThePencilHealsScratchesAndLeavesHealedOnesHidden) {
    f.Select(static_cast<int>(Utility::Tool::HEMOSTATIC_PENCIL));
    // Moving up heals nothing, so all three scratches still show before the downward stroke hides
    // them.
    f.Stroke(*pencil, f.ColumnPath(1, false));
    EXPECT_EQ(ShownIn(1), 3);
    f.Stroke(*pencil, f.ColumnPath(1, true));
    EXPECT_EQ(ShownIn(1), 0);
    // This column starts hidden. A pencil that toggled the renderer instead of switching it off
    // would bring the scratches back.
    f.Stroke(*pencil, f.ColumnPath(2, true));
    EXPECT_EQ(ShownIn(2), 0);
    // Foam is not a scratch.
    Mark(f.Piece(0, 1), Tags::Foam, true);
    // One foam patch was made visible first, so that wrongly treating it as a scratch would be
    // seen as a change.
    f.Stroke(*pencil, f.ColumnPath(0, true));
    EXPECT_TRUE(Shown(f.Piece(0, 1)));
}

TEST(CareToolsInAWash, TheBrushAndThePencilNeverCountOrAdvanceIt) {
    WashFixture f;
    BarberFixture& barber = f.barber;
    auto& brush = barber.AddTool<ShavingBrush>("FoamBrush");
    auto& pencil = barber.AddTool<HemostaticPencil>("Pencil");
    barber.manager->allTools[static_cast<size_t>(Utility::Tool::FOAM_BRUSH)] = &brush.object();
    barber.manager->allTools[static_cast<size_t>(Utility::Tool::HEMOSTATIC_PENCIL)] =
        &pencil.object();
    // The spots are tagged as foam so that the brush really acts on them. Without a visible
    // effect, a counter of 0 would prove nothing about contact.
    for (host::SceneObject* spot : f.spots) spot->SetTag(Tags::Foam);
    barber.SkipApproach();

    barber.Select(static_cast<int>(Utility::Tool::FOAM_BRUSH));
    f.CoverSpots(brush, WashFixture::kSpots);
    EXPECT_EQ(f.VisibleSpots(), WashFixture::kSpots) << "lathered";
    // The same spots, now all showing, become scratches for the pencil. Both tools cover all 20
    // spots, more than the 16 that would end a wash step, so a single counted pass would move the
    // index.
    for (host::SceneObject* spot : f.spots) spot->SetTag(Tags::Scratch);
    barber.Select(static_cast<int>(Utility::Tool::HEMOSTATIC_PENCIL));
    f.CoverSpots(pencil, WashFixture::kSpots);
    EXPECT_EQ(f.VisibleSpots(), 0) << "healed";

    EXPECT_EQ(f.wash->counter, 0);
    EXPECT_EQ(f.wash->ActiveToolIndex(), 0);
}

class ClothTest : public ::testing::Test {
protected:
    ClothTest() {
        world.log().SetSink({});
        world.RegisterScene("Shop", [](host::Scene&, host::World&) {});
        world.LoadSceneNow("Shop");
    }
    // The object stays inactive until its colours and material are in place, so the component
    // cannot start with them unset. Both colour properties begin at a grey that is not in the
    // tests' lists, which makes an untouched material easy to recognise.
    Cloth& AddCloth(std::vector<host::Vec4> colours) {
        host::SceneObject& object = world.CreateObject("Cloth");
        object.SetActive(false);
        auto& cloth = object.AddComponent<Cloth>();
        cloth.allcolor = std::move(colours);
        cloth.mat = host::Material::Make("Cloth", "Standard");
        cloth.mat->SetColor(host::Vec4(0.5f));
        cloth.mat->SetColor("_Diffusecolor", host::Vec4(0.5f));
        object.SetActive(true);
        return cloth;
    }

    // The driver is built on the world, so the world must stay declared before it.
    host::World world;
    headless::HeadlessDriver driver{world};
};

TEST_F(ClothTest, TakesOneColourOfItsListOnItsFirstFrame) {
    const std::vector<host::Vec4> colours = {
        {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    std::vector<bool> seen(colours.size(), false);
    // A cloth picks once, so a new one is made for each of the 30 draws. With an even, independent
    // choice among three colours, the chance of missing one is about 3 * (2/3)^30, or 1 in 64,000.
    for (int i = 0; i < 30; ++i) {
        Cloth& cloth = AddCloth(colours);
        EXPECT_EQ(cloth.mat->color(), host::Vec4(0.5f)) << "not before its first frame";
        driver.Step();
        const host::Vec4 chosen = cloth.mat->color();
        // Both properties must hold the same pick; two separate draws would soon differ.
        EXPECT_EQ(cloth.mat->GetColor("_Diffusecolor"), chosen);
        bool known = false;
        for (size_t c = 0; c < colours.size(); ++c) {
            if (colours[c] == chosen) seen[c] = known = true;
        }
        EXPECT_TRUE(known);
    }
    EXPECT_EQ(seen, std::vector<bool>(colours.size(), true));
}

TEST_F(ClothTest, AnEmptyListLeavesTheColour) {
    Cloth& cloth = AddCloth({});
    // With no entry to pick from, the first frame must pass without indexing the list and leave
    // both properties at their grey.
    driver.Step();
    EXPECT_EQ(cloth.mat->color(), host::Vec4(0.5f));
    EXPECT_EQ(cloth.mat->GetColor("_Diffusecolor"), host::Vec4(0.5f));
}

}  // namespace
