/*
 * Checks the target files that tasks are scored against, the recipes behind them and the code that
 * writes one from the other. Recipes parsed from recipes.json are written by TargetAuthoring into
 * a temporary folder and compared with the committed Targets folder, while the level and scene
 * tables say which kind and style each task needs. A tag such as L03_BeardCut ties these together:
 * it is the recipe's key, the file's stem, and its two digits are the level. The Authoring tests
 * each get a prepared world; the TargetRecipes tests parse inline JSON and need none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/look/FaceRegions.h"
#include "content/pictures/GoalPictures.h"
#include "content/LookWorld.h"
#include "content/levels/TargetAuthoring.h"
#include "content/levels/TargetRecipes.h"
#include "content/scenes/GameplaySceneTable.h"
#include "core/TargetShape.h"
#include "core/TaskType.h"
#include "levels/GameplayScene.h"
#include "presentation/LoadHair.h"
#include "host/Log.h"
#include "host/SceneObject.h"
#include "host/TempFolder.h"
#include "host/Template.h"

namespace {

namespace fs = std::filesystem;
using content::TargetRecipe;
using content::TargetRecipes;

// The name is relative to the asset folder, for example "Targets/L01_BeardCut.txt".
std::string Committed(const std::string& name) {
    return TempFolder::Read(LookWorld::AssetDir() / name);
}

// Parse drops a bad entry and carries on, so its errors are checked here; otherwise a test could
// pass on a shortened set of recipes.
TargetRecipes CommittedRecipes() {
    std::vector<std::string> errors;
    TargetRecipes recipes = TargetRecipes::Parse(Committed("recipes.json"), errors);
    // The message is evaluated only when the check fails, which is when front() has an element to
    // return.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return recipes;
}

// A world made for authoring, as the command makes one.
class Authoring : public testing::Test {
protected:
    // Runs after the members are built, so `authoring` is bound to a world that is still bare. The
    // models only have to be there by the time a test writes a target, because writing looks up
    // the style's template.
    void SetUp() override { content::TargetAuthoring::Prepare(world); }

    // Must stay above `authoring`, which is initialised from it and has to be destroyed first.
    host::World world;
    content::TargetAuthoring authoring{world};
    // Each test gets its own folder, so the writing tests leave the committed targets alone.
    TempFolder temp;
};

TEST_F(Authoring, RegeneratedTargetsMatchTheCommittedFilesByteForByte) {
    const TargetRecipes recipes = CommittedRecipes();
    // One recipe a task: none left over once a task goes.
    ASSERT_EQ(recipes.all().size(),
              content::GoalPictures::ReadTasks(Committed("levels.json")).size());
    std::vector<std::string> errors;
    // The folder starts empty, which matters because Write refuses to replace a file that is
    // already there.
    ASSERT_TRUE(authoring.WriteAll(recipes, temp.path(), errors)) << errors.front();
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(temp.path()))
        written.insert(entry.path().filename());
    std::set<std::string> committed;
    for (const auto& entry : fs::directory_iterator(LookWorld::AssetDir() / "Targets"))
        committed.insert(entry.path().filename());
    // Comparing the sets of names catches a file on either side alone. The loop below goes through
    // the written names only, so it would not notice a committed file without a recipe.
    EXPECT_EQ(written, committed);
    for (const std::string& name : written)
        EXPECT_EQ(TempFolder::Read(temp / name), Committed("Targets/" + name))
            << name << " differs: run quenvale-author and commit the result";
}

TEST_F(Authoring, EveryTaskOfTheLevelTableHasItsRecipeAndFile) {
    const TargetRecipes recipes = CommittedRecipes();
    const auto tasks = content::GoalPictures::ReadTasks(Committed("levels.json"));
    ASSERT_FALSE(tasks.empty());
    host::Log log;
    host::Resources resources(LookWorld::AssetDir(), log);
    for (const auto& task : tasks) {
        SCOPED_TRACE(task.targetPath);
        // The last part of the path is the recipe's key: "Targets/L10_HairCut" gives
        // "L10_HairCut".
        const std::string tag = fs::path(task.targetPath).filename().string();
        const TargetRecipe* recipe = recipes.Find(tag);
        ASSERT_NE(recipe, nullptr);
        // The kind follows the task: washes are scored by steps, hair-tool scenes by counts;
        // and the model is the one the task's scene shows (level 10 cuts its beard task in a
        // hair scene).
        EXPECT_EQ(task.type == "BeardWash", recipe->kind == TargetRecipe::Kind::Wash);
        // ReadTasks gives the type as text, while the scene lookup needs the enum. A name other
        // than the two tested here counts as BeardCut.
        const TaskType type = task.type == "BeardWash" ? TaskType::BeardWash
                              : task.type == "HairCut" ? TaskType::HairCut
                                                       : TaskType::BeardCut;
        // The level comes from the two characters after the L: "L10_HairCut" gives "10", then 10.
        // Tags therefore need two digits, with a leading zero below 10.
        const GameplaySceneRow* row =
            GameplaySceneTable::Find(GameplayScene::For(std::stoi(tag.substr(1, 2)), type, type));
        ASSERT_NE(row, nullptr);
        // Both kinds of hair scene show a hair model, whatever the task's own type is.
        const bool hairScene = row->kind == GameplaySceneRow::Kind::HairSteps ||
                               row->kind == GameplaySceneRow::Kind::HairShape;
        // The style is sure to be in the catalog, since parsing leaves out a recipe that names an
        // unknown one.
        EXPECT_EQ(content::StyleCatalog::Find(recipe->style)->hair, hairScene);
        // A hair scene puts on the model LoadHair picks for the level (the long hair at
        // pathForTask2): the target must be written on that one.
        if (hairScene) {
            EXPECT_EQ(recipe->style, LoadHair::UsesSecondModel(std::stoi(tag.substr(1, 2)))
                                         ? content::StyleCatalog::kLongHair
                                         : content::StyleCatalog::kClassicHair);
        }
        // Narrower than hairScene: a HairShape scene shows a hair model too, but its recipe must
        // not be of the HairTools kind.
        EXPECT_EQ(recipe->kind == TargetRecipe::Kind::HairTools,
                  row->kind == GameplaySceneRow::Kind::HairSteps);
        EXPECT_TRUE(resources.LoadText(task.targetPath).has_value());
    }
}

// What the recipe says is what the file holds, region by region.
TEST_F(Authoring, FilesFollowTheirRecipesRegionByRegion) {
    // Each file is compared with its recipe in both directions: a listed piece must have the edit
    // its line states, and an unlisted piece must be one the recipe removes. For L01_BeardCut the
    // file is empty, so the first loop does nothing and the second demands Remove for every piece.
    const TargetRecipes recipes = CommittedRecipes();
    for (const char* tag :
         {"L01_BeardCut", "L03_BeardCut", "L11_BeardCut", "L30_HairCut", "L36_HairCut"}) {
        SCOPED_TRACE(tag);
        const TargetRecipe* recipe = recipes.Find(tag);
        ASSERT_NE(recipe, nullptr);
        const auto style = content::StyleCatalog::Find(recipe->style);
        auto tmpl =
            world.resources().Load<host::Template>(content::StyleCatalog::TemplatePath(*style));
        // The recipe speaks of regions and the file of piece names. The model joins the two, since
        // a piece's position gives its region.
        host::SceneObject& beard = world.Instantiate(*tmpl);
        const BeardList target =
            TargetShape::Read(Committed(std::string("Targets/") + tag + ".txt"), tag, world.log());
        // Gathers the names the file mentions, for the second loop to skip.
        std::set<std::string> listed;
        for (const auto& record : target) {
            listed.insert(record->name);
            const host::SceneObject* piece = beard.FindChild(record->name);
            // A name that the model lacks means the target was written for another style. The
            // check is fatal because the piece's position is read next.
            ASSERT_NE(piece, nullptr) << record->name;
            const auto edit =
                recipe->EditFor(content::FaceRegions::Classify(piece->localPosition()));
            EXPECT_EQ(edit, record->type == BeardType::Small ? content::PieceEdit::Short
                                                             : content::PieceEdit::Long);
        }
        // Without this pass, a file that had lost some of its lines would still agree with the
        // recipe.
        for (size_t i = 0; i < beard.childCount(); ++i) {
            const host::SceneObject& piece = beard.child(i);
            if (listed.count(piece.name())) continue;
            EXPECT_EQ(recipe->EditFor(content::FaceRegions::Classify(piece.localPosition())),
                      content::PieceEdit::Remove);
        }
        // Clears the scene before the next tag's model is made.
        world.Destroy(beard);
    }
}

// Removed pieces get no line, so a shave that removes them all leaves an empty file.
TEST_F(Authoring, CleanShaveIsAnEmptyFileAndAMoustacheKeepsItsPiecesLong) {
    EXPECT_EQ(Committed("Targets/L01_BeardCut.txt"), "");
    const std::string moustache = Committed("Targets/L03_BeardCut.txt");
    ASSERT_FALSE(moustache.empty());
    // Needed for the next check as well: the pattern there ends in a newline, so a last line
    // without one would slip past it.
    EXPECT_EQ(moustache.back(), '\n');
    // A line is a piece's name, a dash and its type, as in "0-1". One ending in -0 would be a
    // piece kept short.
    EXPECT_EQ(moustache.find("-0\n"), std::string::npos);
}

TEST_F(Authoring, AnExistingFileIsNeverOverwritten) {
    const TargetRecipes recipes = CommittedRecipes();
    const TargetRecipe& recipe = *recipes.Find("L05_BeardCut");
    // Put in place before Write runs, with text that no target would hold, so that any change to
    // it shows.
    TempFolder::Write(temp / "L05_BeardCut.txt", "keep me\n");
    std::vector<std::string> errors;
    EXPECT_FALSE(authoring.Write(recipe, temp.path(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NOt.Coming"), std::string::npos) << errors[0];
    // A false return does not prove the file was spared, so it is read back.
    EXPECT_EQ(TempFolder::Read(temp / "L05_BeardCut.txt"), "keep me\n");
}

// Unlike Write, Regenerate may replace what is there. The folder is seeded with one file of each
// sort: a target with old content, a target without a recipe, and a file that is no target.
TEST_F(Authoring, RegenerateReplacesStaleFilesAndRemovesOrphans) {
    const TargetRecipes recipes = CommittedRecipes();
    const fs::path targets = temp / "Targets";
    // The recipe for this tag gives an empty file, so any content at all is stale.
    TempFolder::Write(targets / "L01_BeardCut.txt", "0-1\n");
    TempFolder::Write(targets / "L99_BeardCut.txt", "0-1\n");
    TempFolder::Write(targets / "notes.md", "kept");
    std::vector<std::string> errors;
    ASSERT_TRUE(authoring.Regenerate(recipes, targets, errors)) << errors.front();
    EXPECT_EQ(TempFolder::Read(targets / "L01_BeardCut.txt"), "");
    EXPECT_FALSE(fs::exists(targets / "L99_BeardCut.txt"));
    EXPECT_TRUE(fs::exists(targets / "notes.md"));
    // No sibling folder of this name may remain beside Targets after a successful run.
    EXPECT_FALSE(fs::exists(temp / "Targets.new"));
    size_t count = 0;
    // The comparison adds 1 for a .txt file and 0 for anything else, so notes.md is not counted.
    for (const auto& entry : fs::directory_iterator(targets))
        count += entry.path().extension() == ".txt";
    EXPECT_EQ(count, recipes.all().size());
}

// Parsing checks a style against the catalog and not against loaded models, so this recipe is
// accepted; the failure comes only when Write looks for the template.
TEST_F(Authoring, AStyleWithoutTemplateIsReported) {
    std::vector<std::string> errors;
    const TargetRecipes recipes = TargetRecipes::Parse(
        R"({"shapes": {"all": {}}, "targets": {"X": {"style": "Long_Hair", "shape": "all"}}})",
        errors);
    ASSERT_TRUE(errors.empty());
    // The fixture's own world is already prepared, so a second one is made with an active scene
    // but no models.
    host::World bare;
    bare.RegisterScene("Empty", [](host::Scene&, host::World&) {});
    bare.LoadSceneNow("Empty");
    content::TargetAuthoring withoutModels(bare);
    EXPECT_FALSE(withoutModels.Write(recipes.all().front(), temp.path(), errors));
    // The list was empty after parsing, so the single entry comes from Write.
    ASSERT_EQ(errors.size(), 1u);
    // A failed write must leave no file under the tag's name, not even an empty one.
    EXPECT_FALSE(fs::exists(temp / "X.txt"));
}

// One faulty recipe file and the number of recipes that should survive it.
struct BadRecipe {
    const char* what;
    const char* json;
    size_t kept;
};

// A bad entry costs only itself, unlike the level table, where reading stops. In the last case B
// names an unknown style and is dropped while A stays, so one recipe is kept and an error is still
// reported.
TEST(TargetRecipes, BadEntriesAreReportedAndLeftOut) {
    const BadRecipe cases[] = {
        {"not JSON", "{", 0},
        {"no targets", R"({"shapes": {}})", 0},
        {"unknown style",
         R"({"shapes": {"s": {}}, "targets": {"A": {"style": "Beard", "shape": "s"}}})", 0},
        {"unknown shape",
         R"({"shapes": {"s": {}}, "targets": {"A": {"style": "Small_Beard", "shape": "t"}}})", 0},
        {"unknown region",
         R"({"shapes": {"s": {"ears": "long"}}, "targets": {"A": {"style": "Small_Beard", "shape": "s"}}})",
         0},
        {"unknown edit",
         R"({"shapes": {"s": {"chin": "braid"}}, "targets": {"A": {"style": "Small_Beard", "shape": "s"}}})",
         0},
        {"unknown kind",
         R"({"shapes": {"s": {}}, "targets": {"A": {"style": "Small_Beard", "shape": "s", "kind": "x"}}})",
         0},
        {"one of two bad",
         R"({"shapes": {"s": {}}, "targets": {"A": {"style": "Small_Beard", "shape": "s"}, "B": {"style": "?", "shape": "s"}}})",
         1},
    };
    for (const BadRecipe& c : cases) {
        // Made anew for each case, so an earlier case's errors cannot satisfy the check.
        std::vector<std::string> errors;
        const TargetRecipes recipes = TargetRecipes::Parse(c.json, errors);
        EXPECT_FALSE(errors.empty()) << c.what;
        EXPECT_EQ(recipes.all().size(), c.kept) << c.what;
    }
}

// Two recipes share one shape, which names two regions and a default, so the lookups below show
// which rule wins for each region.
TEST(TargetRecipes, DefaultsAndRegionsCombine) {
    std::vector<std::string> errors;
    const TargetRecipes recipes = TargetRecipes::Parse(
        R"({"shapes": {"boxed": {"default": "long", "cheeks": "short", "neck": "remove"}},
            "targets": {"B": {"style": "Full_Beard", "shape": "boxed"},
                        "A": {"style": "Full_Beard", "shape": "boxed", "kind": "wash"}}})",
        errors);
    ASSERT_TRUE(errors.empty());
    ASSERT_EQ(recipes.all().size(), 2u);
    EXPECT_EQ(recipes.all()[0].tag, "A");  // in tag order
    const TargetRecipe& r = *recipes.Find("B");
    // B gives no kind, and a recipe without one is a Cut.
    EXPECT_EQ(r.kind, TargetRecipe::Kind::Cut);
    EXPECT_EQ(recipes.Find("A")->kind, TargetRecipe::Kind::Wash);
    // A region the shape names uses its own edit, not the default: cheeks are short although the
    // default is long.
    EXPECT_EQ(r.EditFor(content::FaceRegion::Cheeks), content::PieceEdit::Short);
    EXPECT_EQ(r.EditFor(content::FaceRegion::Neck), content::PieceEdit::Remove);
    // The shape does not mention the chin, so the default applies.
    EXPECT_EQ(r.EditFor(content::FaceRegion::Chin), content::PieceEdit::Long);
    // The default does not reach pieces outside every region: they are removed even though it says
    // long.
    EXPECT_EQ(r.EditFor(content::FaceRegion::None), content::PieceEdit::Remove);
    // An unknown tag gives null, so callers have to check before they dereference.
    EXPECT_EQ(recipes.Find("C"), nullptr);
}

}  // namespace
