/*
 * Checks each style of the catalog from its layout on the skin to the objects instantiated from
 * its templates. A piece's index ties these together: it is the piece's place in the layout and
 * its name in both template variants, so order matters as much as position. The parameterised
 * tests run once per style name, the wash tests only for styles that are not hair. Objects are
 * created in the world LookWorld provides, and the tests destroy their roots when they finish.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/look/HeadShape.h"
#include "content/Look.h"
#include "content/LookWorld.h"
#include "content/look/PieceLayout.h"
#include "content/look/PieceTemplates.h"
#include "content/look/StyleCatalog.h"
#include "core/Beard.h"
#include "core/Hair.h"
#include "core/Tags.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"
#include "host/Template.h"

namespace {

using content::PieceStyle;
using content::StyleCatalog;

// The new object stays in LookWorld's world until the caller destroys the returned root.
host::SceneObject& Instance(const std::string& path) {
    host::World& world = LookWorld::Get();
    auto tmpl = world.resources().Load<host::Template>(path);
    EXPECT_NE(tmpl, nullptr) << path;
    return world.Instantiate(*tmpl);
}

// Parameterised by style name, so the test names say which style failed.
class Styles : public testing::TestWithParam<std::string> {
protected:
    // The parameter is a name StyleNames took from the catalog, which is why the result of Find is
    // used without a null check.
    const PieceStyle& style() const { return *StyleCatalog::Find(GetParam()); }
};
// A separate fixture type lets these tests be instantiated with a shorter list of styles than
// Styles gets.
class WashVariants : public Styles {};

TEST_P(Styles, PiecesAreNamedByIndexAndCarryWhatTheToolsRead) {
    host::SceneObject& root = Instance(StyleCatalog::TemplatePath(style(), true));
    // The root's name is what the wash finds the style by again.
    EXPECT_EQ(root.name(), style().name);
    ASSERT_GE(root.childCount(), 150u);
    ASSERT_LE(root.childCount(), 500u);
    for (size_t i = 0; i < root.childCount(); ++i) {
        const host::SceneObject& piece = root.child(i);
        // Target shapes refer to pieces by this number, as in "0-1", so a child's name must equal
        // its position under the root.
        ASSERT_EQ(piece.name(), std::to_string(i));
        EXPECT_TRUE(piece.activeInHierarchy());
        EXPECT_EQ(piece.tag(), style().hair ? Tags::Hair : Tags::Beard);
        const auto* beard = piece.GetComponent<Beard>();
        ASSERT_NE(beard, nullptr);
        EXPECT_EQ(beard->type, BeardType::Large);
        EXPECT_EQ(beard->color, BeardColor::color1);
        // Hair pieces carry both components, since Beard is required above for every style and
        // Hair is added only for hair.
        EXPECT_EQ(piece.GetComponent<Hair>() != nullptr, style().hair);
        const auto* renderer = piece.GetComponent<host::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_NE(renderer->mesh(), nullptr);
        EXPECT_NE(renderer->material(), nullptr);
        const auto* volume = piece.GetComponent<host::SphereVolume>();
        ASSERT_NE(volume, nullptr);
        // The volume sits on the piece's root, a few millimetres across.
        const auto shape = volume->WorldShape();
        EXPECT_NEAR(shape.radius(), content::PieceTemplates::VolumeRadius(style()), 1e-4f);
        EXPECT_LT(glm::length(shape.center() - piece.position()), 0.0045f);
        // Every piece stands on the skin.
        EXPECT_LT(std::abs(content::HeadShape::Distance(piece.localPosition())), 5e-4f);
    }
    LookWorld::Get().Destroy(root);
}

// Puts both variants of one style side by side; the second argument of TemplatePath chooses
// between them, true with volumes and false without.
TEST_P(WashVariants, HaveTheSamePiecesInactiveWithoutVolumes) {
    host::SceneObject& withVolumes = Instance(StyleCatalog::TemplatePath(style(), true));
    host::SceneObject& washed = Instance(StyleCatalog::TemplatePath(style(), false));
    EXPECT_EQ(washed.name(), style().name);
    ASSERT_EQ(washed.childCount(), withVolumes.childCount());
    std::set<std::string> names;
    for (size_t i = 0; i < washed.childCount(); ++i) {
        const host::SceneObject& piece = washed.child(i);
        // This reads the piece's own flag, so each piece has to be switched on individually and
        // activating the root is not enough.
        EXPECT_FALSE(piece.activeSelf());
        EXPECT_EQ(piece.GetComponent<host::ContactVolume>(), nullptr);
        EXPECT_NE(piece.GetComponent<Beard>(), nullptr);
        names.insert(piece.name());
    }
    // A set drops duplicates, so equal sizes mean that no two pieces share a name.
    EXPECT_EQ(names.size(), washed.childCount());
    // The wash switches on the piece named N at child N - 1 for Small_Beard styles and at
    // child N otherwise; that child must be the same piece in the same place.
    const bool small = style().name.find("Small_Beard") != std::string::npos;
    // Piece 0 has no child N - 1, so Small_Beard styles start at 1. With 200 pieces, n runs from 1
    // to 199 and looks at washed children 0 to 198, where child 0 must be named "1" and stand
    // where child 1 of the other variant does.
    for (size_t n = small ? 1 : 0; n < withVolumes.childCount(); ++n) {
        const host::SceneObject& rebuilt = washed.child(small ? n - 1 : n);
        EXPECT_EQ(rebuilt.name(), std::to_string(n));
        EXPECT_EQ(rebuilt.localPosition(), withVolumes.child(n).localPosition());
    }
    LookWorld::Get().Destroy(withVolumes);
    LookWorld::Get().Destroy(washed);
}

TEST_P(Styles, LayoutIsEvenAndTheSameEveryTime) {
    // Two separately built looks must give equal layouts, because a layout that varied would make
    // the indices in target files point at other places.
    const content::Look look, again;
    const auto layout = look.LayoutOf(style().name);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(*layout, *again.LayoutOf(style().name));
    float closest = 1.0f;
    for (size_t i = 0; i < layout->size(); ++i) {
        const auto& p = (*layout)[i];
        EXPECT_EQ(content::FaceRegions::IsScalp(p.region), style().hair);
        // A piece may only stand in a region to which the style gives a length.
        EXPECT_GT(style().length[static_cast<size_t>(p.region)], 0.0f);
        EXPECT_NEAR(glm::length(p.direction), 1.0f, 1e-4f);
        // Pieces grow out of the skin, not into it.
        EXPECT_GT(glm::dot(p.direction, content::HeadShape::Normal(p.position)), 0.0f);
        // Starting at i + 1 measures each pair once and never a piece against itself.
        for (size_t j = i + 1; j < layout->size(); ++j)
            closest = std::min(closest, glm::length(p.position - (*layout)[j].position));
    }
    // Neighbours may be closer than the nominal spacing, down to 70 percent of it: a spacing of
    // 0.01 would allow 0.007. The last term absorbs float rounding.
    EXPECT_GE(closest, style().spacing * 0.7f - 1e-5f);
}

// Made a share of the samples at a time, however small the shares, a layout is the one made
// at once.
TEST_P(Styles, ALayoutMadeInSharesIsTheOneMadeAtOnce) {
    // Both ways of building use the same samples, so a difference can only come from how the work
    // is divided.
    const content::SkinSamples skin;
    const auto atOnce = content::PieceLayout::For(style(), skin);
    ASSERT_FALSE(atOnce.empty());
    for (const size_t share : {size_t{1}, size_t{97}, skin.samples().size()}) {
        content::PieceLayout::InShares layout(style(), skin);
        // The count starts at 1 because the call to Place that returns true ends the loop without
        // being counted.
        size_t shares = 1;
        while (!layout.Place(share)) ++shares;
        // This division rounds up: 1000 samples in shares of 97 would take 1096 / 97 = 11 calls,
        // ten full ones and one for the remaining 30. Place must therefore report completion on
        // the call that uses the last sample, not on an extra one.
        EXPECT_EQ(shares, (skin.samples().size() + share - 1) / share);
        EXPECT_EQ(layout.Take(), atOnce) << "in shares of " << share;
    }
}

std::vector<std::string> StyleNames(bool hairToo) {
    std::vector<std::string> out;
    for (const PieceStyle& s : StyleCatalog::All())
        if (hairToo || !s.hair) out.push_back(s.name);
    return out;
}

// GoogleTest allows only letters, digits and underscores in these names, so a style name with a
// space or a dash would not work here.
std::string NameOf(const testing::TestParamInfo<std::string>& param) {
    return param.param;
}

INSTANTIATE_TEST_SUITE_P(Catalog, Styles, testing::ValuesIn(StyleNames(true)), NameOf);
INSTANTIATE_TEST_SUITE_P(Catalog, WashVariants, testing::ValuesIn(StyleNames(false)), NameOf);

TEST(StyleCatalog, HasTheStylesTheLevelsUse) {
    for (const char* name :
         {"Small_Beard", "Medium_Beard", "Full_Beard", "Long_Beard", "Long_Hair", "Classic_Hair"})
        EXPECT_NE(StyleCatalog::Find(name), nullptr) << name;
    // Only a whole name matches, so "Beard" finds nothing although it is part of "Small_Beard".
    EXPECT_EQ(StyleCatalog::Find("Beard"), nullptr);
    EXPECT_EQ(StyleCatalog::TemplatePath(*StyleCatalog::Find("Long_Hair")), "Hair/Long_Hair");
    EXPECT_EQ(StyleCatalog::TemplatePath(*StyleCatalog::Find("Small_Beard"), false),
              "BeardStylesWithoutCollider/Small_Beard");
}

}  // namespace
