#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/pictures/GoalPictureRenderer.h"
#include "content/pictures/GoalPictures.h"
#include "content/Look.h"
#include "content/LookWorld.h"
#include "content/look/SkinPalette.h"
#include "content/look/StyleCatalog.h"
#include "content/levels/TargetRecipes.h"
#include "core/TargetShape.h"
#include "host/Log.h"
#include "host/Material.h"
#include "host/Resources.h"
#include "host/Sprite.h"
#include "host/TempFolder.h"

namespace {

using content::GoalPictureRenderer;

std::shared_ptr<host::Sprite> Picture(const std::string& path) {
    return LookWorld::Get().resources().Load<host::Sprite>(path);
}

// Pixels that read as hair: dark and warm, unlike skin, background or cape.
int HairPixels(const host::Texture& t) {
    int count = 0;
    const auto& px = t.pixels();
    for (size_t i = 0; i + 3 < px.size(); i += static_cast<size_t>(t.channels()))
        if (px[i] < 120 && px[i + 1] < 95 && px[i + 2] < 80 && px[i] >= px[i + 2]) ++count;
    return count;
}

int BluePixels(const host::Texture& t) {
    int count = 0;
    const auto& px = t.pixels();
    for (size_t i = 0; i + 3 < px.size(); i += static_cast<size_t>(t.channels()))
        if (px[i + 2] > 180 && px[i + 2] > px[i] + 40 && px[i + 1] > 150) ++count;
    return count;
}

TEST(GoalPictures, EveryTaskOfTheLevelTableHasItsPicture) {
    const auto tasks =
        content::GoalPictures::ReadTasks(TempFolder::Read(LookWorld::AssetDir() / "levels.json"));
    ASSERT_FALSE(tasks.empty());
    for (const auto& task : tasks) {
        auto sprite = Picture(task.spritePath);
        ASSERT_NE(sprite, nullptr) << task.spritePath;
        ASSERT_NE(sprite->texture, nullptr);
        EXPECT_EQ(sprite->texture->width(), GoalPictureRenderer::kSize);
        EXPECT_EQ(sprite->texture->height(), GoalPictureRenderer::kSize);
        EXPECT_EQ(sprite->rect.z, GoalPictureRenderer::kSize);
    }
}

TEST(GoalPictures, ThePictureShowsTheShape) {
    // Clean shave shows only brows and eyes dark; a moustache adds some hair; the boxed
    // beard a lot more.
    const int bare = HairPixels(*Picture("GoalPictures/L01_BeardCut")->texture);
    const int moustache = HairPixels(*Picture("GoalPictures/L03_BeardCut")->texture);
    const int boxed = HairPixels(*Picture("GoalPictures/L11_BeardCut")->texture);
    EXPECT_GT(moustache, bare + 100);
    EXPECT_GT(boxed - bare, (moustache - bare) * 3);
}

TEST(GoalPictures, LongAndShortPiecesLookClearlyDifferent) {
    // The same style drawn from a file keeping every piece long and one trimming all.
    const content::Look look;
    const auto layout = look.LayoutOf("Medium_Beard");
    const auto& style = *content::StyleCatalog::Find("Medium_Beard");
    std::string allLong, allShort;
    for (size_t i = 0; i < layout->size(); ++i) {
        allLong += std::to_string(i) + "-1\n";
        allShort += std::to_string(i) + "-0\n";
    }
    const auto palette = content::SkinPalette::MakeTexture(1);
    GoalPictureRenderer renderer(
        {{look.meshes().at("Mesh/Head"), palette}, {look.meshes().at("Mesh/Eyes"), palette}});
    host::Log log;
    const auto colours = content::GoalPictures::ColoursOf(style, LookWorld::Get().resources());
    const auto longPicture = renderer.Draw(content::GoalPictures::Strokes(
        style, *layout, TargetShape::Read(allLong, "long", log), colours));
    const auto shortPicture = renderer.Draw(content::GoalPictures::Strokes(
        style, *layout, TargetShape::Read(allShort, "short", log), colours));
    EXPECT_GT(HairPixels(*longPicture), 2 * HairPixels(*shortPicture));
    EXPECT_NE(longPicture->pixels(), shortPicture->pixels());
}

// A piece in the picture wears the colour its material gives it on the head: hair as hair,
// beard as beard, trimmed ones as the trimmed material.
TEST(GoalPictures, PiecesAreDrawnInTheColoursOfTheirMaterials) {
    const host::Resources& resources = LookWorld::Get().resources();
    const content::Look look;
    host::Log log;
    for (const char* name : {"Small_Beard", "Medium_Beard", "Long_Hair", "Classic_Hair"}) {
        SCOPED_TRACE(name);
        const auto& style = *content::StyleCatalog::Find(name);
        const auto layout = look.LayoutOf(name);
        const auto strokes = content::GoalPictures::Strokes(
            style, *layout, TargetShape::Read("0-1\n1-0\n", "two", log),
            content::GoalPictures::ColoursOf(style, resources));
        ASSERT_EQ(strokes.size(), 2u);
        EXPECT_EQ(strokes[0].color, host::Vec3(resources.Load<host::Material>(style.longMaterial)->color()));
        EXPECT_EQ(strokes[1].color, host::Vec3(resources.Load<host::Material>(style.shortMaterial)->color()));
    }
}

TEST(GoalPictures, WashPicturesShowWaterOnTheCutBeard) {
    const auto& cut = *Picture("GoalPictures/L03_BeardCut")->texture;
    const auto& wash = *Picture("GoalPictures/L03_BeardWash")->texture;
    EXPECT_LT(BluePixels(cut), 10);
    EXPECT_GT(BluePixels(wash), BluePixels(cut) + 40);
}

TEST(GoalPictures, SameLookSharesOnePictureAndOtherLooksDoNot) {
    // Hair-tool tasks on the same hair model look alike.
    EXPECT_EQ(Picture("GoalPictures/L08_HairCut"), Picture("GoalPictures/L09_HairCut"));
    EXPECT_NE(Picture("GoalPictures/L07_HairCut"), Picture("GoalPictures/L08_HairCut"));
    EXPECT_NE(Picture("GoalPictures/L03_BeardCut")->texture->pixels(),
              Picture("GoalPictures/L06_BeardCut")->texture->pixels());
}

// Painted when first drawn, or a step at a time ahead of that, a picture is what the renderer
// draws for its task there and then, the cape included; reading it again does not paint it
// again. In steps, the first picture's set-up is spread over several; a later one's is mostly
// done: only its style's layout is left, in fewer shares than the skin and the renderer took.
TEST(GoalPictures, APicturePaintedOnFirstUseIsTheRenderersPictureOfItsTask) {
    for (const bool inSteps : {false, true}) {
        SCOPED_TRACE(inSteps ? "in steps" : "at once");
        // A world of its own: no other test has drawn its pictures.
        host::World world;
        world.resources().SetAssetRoot(LookWorld::AssetDir());
        content::RegisterLook(world);
        const auto sprite = world.resources().Load<host::Sprite>("GoalPictures/L11_BeardCut");
        ASSERT_NE(sprite, nullptr);
        host::Texture& painted = *sprite->texture;
        EXPECT_FALSE(painted.painted()) << "registering the look paints no picture";
        if (inSteps) {
            const auto stepsToPaint = [](host::Texture& picture) {
                int steps = 1;
                while (!picture.PaintStep()) ++steps;
                return steps;
            };
            const int first = stepsToPaint(painted);
            EXPECT_GT(first, 4) << "the set-up is done in shares";
            auto& later =
                *world.resources().Load<host::Sprite>("GoalPictures/L03_BeardCut")->texture;
            EXPECT_LT(stepsToPaint(later), first / 2);
        }

        const content::Look look;
        const auto& style = *content::StyleCatalog::Find(
            content::TargetRecipes::Load(world.resources(), world.log())
                .Find("L11_BeardCut")
                ->style);
        const auto palette = content::SkinPalette::MakeTexture(1);
        const auto cape = world.resources().Load<host::Material>("Material/Cloth");
        GoalPictureRenderer renderer(
            {{look.meshes().at("Mesh/Head"), palette},
             {look.meshes().at("Mesh/Eyes"), palette},
             {look.meshes().at("Mesh/Cloth"), nullptr, host::Vec3(cape->color())}});
        host::Log log;
        const auto target = TargetShape::Read(*world.resources().LoadText("Targets/L11_BeardCut"),
                                              "L11_BeardCut", log);
        const auto drawn = renderer.Draw(content::GoalPictures::Strokes(
            style, *look.LayoutOf(style.name), target,
            content::GoalPictures::ColoursOf(style, world.resources())));

        const std::vector<std::uint8_t>& first = painted.pixels();
        EXPECT_TRUE(painted.painted());
        EXPECT_EQ(first, drawn->pixels());
        EXPECT_EQ(&painted.pixels(), &first);
    }
}

TEST(GoalPictures, AMissingTargetShowsTheBareFaceAndSaysSo) {
    TempFolder assets;
    TempFolder::Write(assets / "levels.json",
                      R"({"levels": [{"levelNumber": 1, "allTask": [{"taskType": "BeardCut",
                          "taskSpriteName": "GoalPictures/L01_BeardCut",
                          "taskTextAssetName": "Targets/L01_BeardCut"}]}]})");
    TempFolder::Write(assets / "recipes.json",
                      TempFolder::Read(LookWorld::AssetDir() / "recipes.json"));
    host::World world;
    world.resources().SetAssetRoot(assets.path());
    const content::Look look;
    look.RegisterModels(world.resources());
    host::LogCapture log(world.log());
    look.RegisterGoalPictures(world.resources(), world.log());
    EXPECT_TRUE(log.Contains("GoalPictures: no target shape for L01_BeardCut"));
    auto sprite = world.resources().Load<host::Sprite>("GoalPictures/L01_BeardCut");
    ASSERT_NE(sprite, nullptr);
    // The committed clean shave is the bare face too.
    EXPECT_EQ(sprite->texture->pixels(), Picture("GoalPictures/L01_BeardCut")->texture->pixels());
}

}  // namespace
