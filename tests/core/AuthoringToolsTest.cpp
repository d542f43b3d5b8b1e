/*
 * Checks the tools that prepare beards: renaming pieces, writing the standing ones to a target
 * file, flipping which are active and bringing removed ones back. Each test hangs pieces under one
 * parent in a fresh world, runs the tool on that parent and then looks at the objects, the file or
 * the log. A piece counts as standing while it is active and as removed while it is inactive.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Beard.h"
#include "core/GenerateTextFile.h"
#include "core/Hair.h"
#include "core/RenameObject.h"
#include "core/TargetShape.h"
#include "host/Log.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace {

// Binary mode keeps line endings as they were written, so the tests compare exact bytes. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A beard parent with pieces named by the test, each with a Beard, a Hair and a renderer.
class AuthoringTest : public ::testing::Test {
protected:
    host::World world;
    host::SceneObject* parent = nullptr;
    GenerateTextFile* generator = nullptr;
    std::filesystem::path folder;
    // Pieces start with the long look, while the generator holds the short one. The tests compare
    // the shared pointers, so it matters that the same material object is used, not one that looks
    // alike.
    std::shared_ptr<host::Material> longLook = host::Material::Make("Long", "Standard");
    std::shared_ptr<host::Material> shortLook = host::Material::Make("Short", "Standard");

    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folder. Clearing it first matters because a leftover target.txt would stop the
        // generator from writing.
        folder = std::filesystem::temp_directory_path() /
                 ("qv_authoring_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        parent = &world.CreateObject("Medium_Beard");
        generator = &parent->AddComponent<GenerateTextFile>();
        generator->basePath = folder.string() + "/";
        generator->fileName = "target.txt";
        generator->smallBeard = shortLook;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The type goes to the Beard alone; the Hair is left with its own default, which the last test
    // reads.
    host::SceneObject& AddPiece(const std::string& name, BeardType type = BeardType::Large) {
        host::SceneObject& piece = parent->CreateChild(name);
        piece.AddComponent<Beard>().type = type;
        piece.AddComponent<Hair>();
        piece.AddComponent<host::MeshRenderer>().SetMaterial(longLook);
        return piece;
    }
    // The states come in child order, so entry 1 belongs to the second piece added.
    std::vector<bool> ActiveStates() const {
        std::vector<bool> states;
        for (const auto& child : parent->children()) states.push_back(child->activeSelf());
        return states;
    }
};

// The renaming follows the first child at each level and stops after two. Under the third piece,
// "first" becomes child1 and "inner" child2, while "deepest" is a level too far down and "second"
// is not a first child, so both keep their names.
TEST_F(AuthoringTest, RenameNamesPiecesByIndexAndTheirFirstTwoLevelsOfModel) {
    AddPiece("tuft_a").CreateChild("mesh").CreateChild("tip");
    AddPiece("tuft_b");
    host::SceneObject& third = AddPiece("tuft_c");
    third.CreateChild("first").CreateChild("inner").CreateChild("deepest");
    third.CreateChild("second");
    parent->AddComponent<RenameObject>().RenameAllChild();

    EXPECT_EQ(parent->child(0).name(), "0");
    EXPECT_EQ(parent->child(0).child(0).name(), "child1");
    EXPECT_EQ(parent->child(0).child(0).child(0).name(), "child2");
    EXPECT_EQ(parent->child(1).name(), "1");
    EXPECT_EQ(parent->child(2).name(), "2");
    EXPECT_EQ(parent->child(2).child(0).name(), "child1");
    EXPECT_EQ(parent->child(2).child(0).child(0).name(), "child2");
    EXPECT_EQ(parent->child(2).child(0).child(0).child(0).name(), "deepest");
    EXPECT_EQ(parent->child(2).child(1).name(), "second");
}

// A line is the piece's name, a dash and its type as a number: Large is 1 and Small is 0. Piece 1
// is inactive and gets no line, and piece 2 keeps its name, so the names in the file may have
// gaps.
TEST_F(AuthoringTest, WritesOneLinePerStandingPieceThatTheReaderReadsBack) {
    AddPiece("0");
    AddPiece("1").SetActive(false);
    AddPiece("2", BeardType::Small);
    host::LogCapture log(world.log());

    generator->ReadAllBeard();

    EXPECT_EQ(generator->data, "0-1\n2-0\n");
    EXPECT_EQ(ReadAll(folder / "target.txt"), "0-1\n2-0\n");
    EXPECT_EQ(log.Count("target.txt File write complete"), 1);

    const BeardList back =
        TargetShape::Read(ReadAll(folder / "target.txt"), "target.txt", world.log());
    std::vector<std::string> records;
    // The list that is read back may hold empty entries, so each is checked before use.
    for (const auto& record : back)
        if (record)
            records.push_back(record->name + "=" + std::to_string(static_cast<int>(record->type)));
    EXPECT_EQ(records, (std::vector<std::string>{"0=1", "2=0"}));
}

// The stream that writes the old content is a temporary, closed at the end of its statement, so
// the file is complete before the generator runs.
TEST_F(AuthoringTest, AnExistingFileIsLeftUntouched) {
    AddPiece("0");
    { std::ofstream(folder / "target.txt", std::ios::binary) << "kept-1\n"; }
    host::LogCapture log(world.log());

    generator->ReadAllBeard();

    EXPECT_EQ(ReadAll(folder / "target.txt"), "kept-1\n");
    EXPECT_EQ(log.Count("NOt.Coming"), 1);
    EXPECT_EQ(log.Count("target.txt File write complete"), 0);
}

// The stray child is active but has no Beard to take a type from. It costs its own line only:
// piece 0 is still written, and the log gives the stray's name.
TEST_F(AuthoringTest, AStandingPieceWithoutBeardIsLeftOutAndNamed) {
    AddPiece("0");
    parent->CreateChild("stray");
    host::LogCapture log(world.log());

    generator->ReadAllBeard();

    EXPECT_EQ(ReadAll(folder / "target.txt"), "0-1\n");
    EXPECT_TRUE(log.Contains("stray"));
}

TEST_F(AuthoringTest, AFolderThatCannotBeWrittenIsReportedNotClaimedWritten) {
    AddPiece("0");
    // Neither folder exists, and opening a file for writing does not create its folders, so the
    // write fails.
    generator->basePath = (folder / "missing" / "deeper").string() + "/";
    host::LogCapture log(world.log());

    generator->ReadAllBeard();

    EXPECT_EQ(log.Count("target.txt File write complete"), 0);
    EXPECT_TRUE(log.Contains("could not be written"));
}

TEST_F(AuthoringTest, FlippingTwiceGivesBackTheActivePieces) {
    AddPiece("0");
    AddPiece("1").SetActive(false);
    AddPiece("2");
    const std::vector<bool> before = ActiveStates();

    generator->FlipObjectState();
    // Every piece is turned over, not just the standing ones: true, false, true becomes false,
    // true, false.
    EXPECT_EQ(ActiveStates(), (std::vector<bool>{false, true, false}));
    generator->FlipObjectState();
    EXPECT_EQ(ActiveStates(), before);
}

// The removed piece changes in three ways: it is active again, wears the generator's smallBeard
// material and has its Hair set to Small. The standing piece is there to show that none of this
// spreads to pieces that were already active.
TEST_F(AuthoringTest, RemovedPiecesComeBackShortAndStandingPiecesStayAsTheyAre) {
    host::SceneObject& standing = AddPiece("0");
    host::SceneObject& removed = AddPiece("1");
    removed.SetActive(false);

    generator->ActivateAndChangeMaterial();

    EXPECT_TRUE(removed.activeSelf());
    EXPECT_EQ(removed.GetComponent<host::MeshRenderer>()->material(), shortLook);
    EXPECT_EQ(removed.GetComponent<Hair>()->type, BeardType::Small);
    EXPECT_TRUE(standing.activeSelf());
    EXPECT_EQ(standing.GetComponent<host::MeshRenderer>()->material(), longLook);
    EXPECT_EQ(standing.GetComponent<Hair>()->type, BeardType::Large);
}

}  // namespace
