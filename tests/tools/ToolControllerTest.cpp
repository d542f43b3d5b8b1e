/*
 * Covers what the wash scene prepares before its first step: taking excluded tools off the button
 * list and rebuilding the beard that the previous cut left. Helpers register beard styles as
 * templates, store the last style's name and pass the remaining pieces to the level controller,
 * all before the wash starts. The tests then read the tool list, the rebuilt beard and the
 * manager's records. The two jobs are independent, so the exclusions must hold even where no beard
 * is rebuilt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Beard.h"
#include "core/BeardDetails.h"
#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/MeshRenderer.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/Template.h"
#include "levels/LevelController.h"
#include "support/Must.h"
#include "support/WashFixture.h"
#include "tools/ToolController.h"

namespace {

std::vector<std::string> Names(const std::vector<host::Ref<host::SceneObject>>& objects) {
    std::vector<std::string> names;
    for (const auto& ref : objects) {
        const host::SceneObject* object = ref.get();
        // An emptied reference becomes a visible entry, so a destroyed button shows up as a
        // mismatch instead of a null access.
        names.push_back(object ? object->name() : "<gone>");
    }
    return names;
}

TEST(ToolControllerExclusions, TakeOutPositionsFromTheLastEntryToTheFirst) {
    struct Case {
        std::vector<int> washtool;
        std::vector<std::string> left;
    };
    const std::vector<std::string> all = {"SHOWER", "TOWEL", "LOTION", "PERFUME"};
    // For {0, 2}, position 2 takes LOTION and then 0 takes SHOWER. For {3, 3}, the first removal
    // takes PERFUME and leaves three entries, so the second 3 is out of range and skipped. For {0,
    // 9}, the 9 is skipped and 0 still applies.
    const std::vector<Case> cases = {
        {{0, 2}, {"TOWEL", "PERFUME"}},
        {{0, 1}, {"LOTION", "PERFUME"}},
        // 0 goes first and takes SHOWER; 1 then takes LOTION from TOWEL, LOTION, PERFUME.
        {{1, 0}, {"TOWEL", "PERFUME"}},
        {{}, all},
        // Not a position at the time it is applied: skipped.
        {{7}, all},
        {{-1}, all},
        {{0, 9}, {"TOWEL", "LOTION", "PERFUME"}},
        {{3, 3}, {"SHOWER", "TOWEL", "LOTION"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.washtool));
        WashFixtureOptions options;
        options.washtool = c.washtool;
        WashFixture f(options);
        // The exclusions are already applied when the fixture is built, before the approach ends.
        EXPECT_EQ(Names(f.wash->uiTools), c.left);
        // The buttons taken out stay as authored.
        for (host::SceneObject* button : f.buttons) EXPECT_TRUE(button->activeSelf());

        // The wash then runs on what is left: the first remaining button is the first step.
        f.barber.SkipApproach();
        // Guards the front() below, which is undefined on an empty list.
        ASSERT_FALSE(c.left.empty());
        EXPECT_TRUE(Must(f.wash->uiTools.front()).activeSelf());
        for (size_t i = 1; i < f.wash->uiTools.size(); ++i) {
            EXPECT_FALSE(Must(f.wash->uiTools[i]).activeSelf());
        }
    }
}

// A beard style as the content registers it under the folder without contact volumes: its
// pieces inactive, each with a piece component and the long look.
std::shared_ptr<host::Template> Style(const std::string& name, int firstName, int pieces,
                                      std::shared_ptr<host::Material> look) {
    // Captures by value because the template runs this builder later, when the arguments are gone;
    // the copied pointer also keeps the material alive.
    return host::Template::Make(name, [=](host::SceneObject& root) {
        for (int i = 0; i < pieces; ++i) {
            // With a first name of 1 and six pieces the children are "1" to "6", so a name and its
            // child index differ by one.
            host::SceneObject& piece = root.CreateChild(std::to_string(firstName + i));
            // Pieces start inactive, so an active one after the rebuild must have been shown by
            // it.
            piece.SetActive(false);
            piece.AddComponent<Beard>();
            piece.AddComponent<host::MeshRenderer>().SetMaterial(look);
        }
    });
}

struct CarriedBeard {
    std::string style;  // stored as the last beard style
    // The styles that exist as resources. Leaving the stored style out of this list makes it a
    // missing one.
    std::vector<std::string> registered = {"Small_Beard", "Medium_Beard"};
    int level = 3;
    // Piece name and length for each record the cut left behind.
    std::vector<std::pair<std::string, BeardType>> pieces;
};

// The cut before the wash left `carried`; the wash scene starts.
std::unique_ptr<WashFixture> WashAfter(const CarriedBeard& carried) {
    WashFixtureOptions options;
    options.levelNumber = carried.level;
    // Takes out the last of the four wash buttons, which is why tests using this helper expect
    // three.
    options.washtool = {3};
    // Holds its own copy of the data, so the hook does not depend on the lifetime of the caller's
    // argument.
    options.beforeWash = [carried](BarberFixture& barber) {
        for (const std::string& name : carried.registered) {
            // The small style's pieces are numbered from 1 and the others from 0, which the
            // rebuild has to allow for when it turns a name into a child index.
            const int first = name.find("Small_Beard") != std::string::npos ? 1 : 0;
            barber.world.resources().Register<host::Template>(
                "BeardStylesWithoutCollider/" + name, Style(name, first, 6, barber.longLook));
        }
        barber.world.settings().SetString(Utility::LAST_BEARD_STYLE, carried.style);
        auto list = std::make_shared<BeardList>();
        for (const auto& [name, type] : carried.pieces) {
            list->push_back(std::make_shared<BeardDetails>(name, type));
        }
        // The rebuild takes its records from here, so the list must be set before the wash scene
        // starts.
        barber.levels->currentBeardForBeardWash = list;
    };
    return std::make_unique<WashFixture>(options);
}

// Names come out in child order, so expected lists must follow that order too.
std::vector<std::string> ActiveChildren(const host::SceneObject& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.children()) {
        if (child->activeSelf()) names.push_back(child->name());
    }
    return names;
}

TEST(ToolControllerBeardRebuild, PutsBackThePiecesTheCutLeftWithTheirLengths) {
    struct Case {
        std::string style;
        std::vector<size_t> shownIndices;  // children shown for the pieces "1" (long) and "3"
        std::vector<std::string> shownNames;
        const char* shortLook;
    };
    const std::vector<Case> cases = {
        // The small style's names start at 1: piece 1 is its first child.
        {"Small_Beard", {0, 2}, {"1", "3"}, "SmallBeardShort"},
        {"Medium_Beard", {1, 3}, {"1", "3"}, "MediumBeardShort"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const auto f = WashAfter({c.style,
                                  {"Small_Beard", "Medium_Beard"},
                                  3,
                                  {{"1", BeardType::Large}, {"3", BeardType::Small}}});
        host::SceneObject* beard = f->barber.manager->beardParent.get();
        ASSERT_NE(beard, nullptr);
        EXPECT_EQ(beard->name(), c.style);
        EXPECT_EQ(ActiveChildren(*beard), c.shownNames);

        // Fetched by index rather than by name, to check the offset: piece "3" is child 2 in the
        // small style and child 3 in the medium one.
        const host::SceneObject& longPiece = beard->child(c.shownIndices[0]);
        const host::SceneObject& shortPiece = beard->child(c.shownIndices[1]);
        EXPECT_EQ(Must(longPiece.GetComponent<Beard>()).type, BeardType::Large);
        EXPECT_EQ(Must(longPiece.GetComponent<host::MeshRenderer>()).material(),
                  f->barber.longLook);
        EXPECT_EQ(Must(shortPiece.GetComponent<Beard>()).type, BeardType::Small);
        // The short look is checked by material name, as the test holds no pointer to it; it
        // depends on the style as well as the length.
        EXPECT_EQ(Must(Must(shortPiece.GetComponent<host::MeshRenderer>()).material().get()).name,
                  c.shortLook);

        // The game manager's bookkeeping at the task's start reads the rebuilt beard.
        f->barber.SkipApproach();
        std::vector<std::string> recorded;
        for (const auto& record : *f->barber.manager->allBeard) recorded.push_back(record->name);
        // Just the two shown pieces are recorded, so the inactive children of the style do not
        // enter the manager's count.
        EXPECT_EQ(recorded, c.shownNames);
    }
}

TEST(ToolControllerBeardRebuild, SkipsRecordsThatNameNoPieceOfTheStyle) {
    // The style has children 0 to 5 named "1" to "6". Name "7" would be child 6, while "6" is
    // child 5, the last valid one. "2a" must be refused as a whole, not read as 2. The valid
    // record comes last, so the bad ones must not stop the loop.
    const auto f = WashAfter({"Small_Beard",
                              {"Small_Beard"},
                              3,
                              {{"0", BeardType::Large},  // would be child -1
                               {"x", BeardType::Large},
                               {"2a", BeardType::Large},
                               {"7", BeardType::Large},  // one past the six children
                               {"6", BeardType::Small}}});
    host::SceneObject* beard = f->barber.manager->beardParent.get();
    ASSERT_NE(beard, nullptr);
    EXPECT_EQ(ActiveChildren(*beard), std::vector<std::string>{"6"});
}

TEST(ToolControllerBeardRebuild, OnlyTheFirstShopsLevelsCarryTheBeardOver) {
    struct Case {
        int level;
        bool rebuilt;
    };
    // Levels 25 and 26 sit on either side of the limit, so a comparison that is off by one fails
    // here.
    for (const Case& c : {Case{25, true}, Case{26, false}, Case{40, false}}) {
        SCOPED_TRACE(c.level);
        const auto f =
            WashAfter({"Medium_Beard", {"Medium_Beard"}, c.level, {{"1", BeardType::Large}}});
        EXPECT_EQ(f->barber.manager->beardParent.get() != nullptr, c.rebuilt);
        // Looks in the world as well as at the manager, so a beard that was created but not
        // assigned would also be noticed.
        EXPECT_EQ(f->barber.world.FindObject("Medium_Beard") != nullptr, c.rebuilt);
        EXPECT_EQ(f->wash->uiTools.size(), 3u) << "the exclusions apply at every level";
    }
}

TEST(ToolControllerBeardRebuild, AMissingStyleSkipsOnlyTheRebuild) {
    // The stored style has no registered template, although another style does; the rebuild must
    // not fall back to that one.
    const auto f = WashAfter({"Long_Beard", {"Medium_Beard"}, 3, {{"1", BeardType::Large}}});
    EXPECT_EQ(f->barber.manager->beardParent.get(), nullptr);
    EXPECT_EQ(f->wash->uiTools.size(), 3u);
    f->barber.SkipApproach();
    EXPECT_TRUE(Must(f->wash->uiTools.front()).activeSelf()) << "the wash still starts";
    EXPECT_FALSE(Must(f->wash->uiTools.back()).activeSelf());
}

}  // namespace
