/*
 * Checks which face material customers and the waiting man wear, and how the choice passes between
 * them through a stored settings key. Tests set up a level with PlayLevel, open a small scene for
 * one frame and read the materials off the renderers. A customer wears the stored face and moves
 * the key to another, while the waiting man only reads it, so it matters which of them runs first.
 * Level 1 leaves both the scene's faces and the key alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "core/Utility.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "presentation/Face.h"
#include "presentation/NewsPaperManFace.h"

namespace {

class FaceTest : public PresentationFixture {
protected:
    FaceTest() {
        // The number in the resource path is the value held by the key, so a stored 2 stands for
        // "Material/Face 2".
        for (int n = 1; n <= 3; ++n) {
            faces[n] = host::Material::Make("Face " + std::to_string(n), "Lit");
            world.resources().Register("Material/Face " + std::to_string(n), faces[n]);
        }
        world.RegisterScene("Customer", [this](host::Scene& scene, host::World&) {
            host::SceneObject& head = scene.CreateRoot("Head");
            head.AddComponent<host::MeshRenderer>(quad, sceneFace);
            auto& eyes = head.CreateChild("Eyes").AddComponent<host::MeshRenderer>(quad, sceneEyes);
            head.AddComponent<Face>().eyeRederer = &eyes;
        });
        world.RegisterScene("WaitingMan", [this](host::Scene& scene, host::World&) {
            host::SceneObject& man = scene.CreateRoot("Man");
            host::SceneObject& head = man.CreateChild("ManHead");
            head.AddComponent<host::MeshRenderer>(quad, sceneFace);
            auto& eyes = head.CreateChild("Eyes").AddComponent<host::MeshRenderer>(quad, sceneEyes);
            auto& face = head.AddComponent<NewsPaperManFace>();
            face.eyeRederer = &eyes;
            // The man is the parent of the head, so hiding him also deactivates the object that
            // carries this component.
            face.manNewspaper = &man;
        });
    }

    // Opens the scene and runs its first frame.
    void Open(const std::string& scene) {
        world.LoadSceneNow(scene);
        driver.Step();
    }
    // Also finds objects that are switched off.
    host::SceneObject* Find(const char* name) const { return world.activeScene()->Find(name); }
    // Tests compare the shared pointers, so a copy with the same look would not pass as the
    // expected material.
    std::shared_ptr<host::Material> Worn(const char* head) const {
        return Find(head)->GetComponent<host::MeshRenderer>()->material();
    }
    std::shared_ptr<host::Material> WornByEyes(const char* head) const {
        return Find(head)->FindChild("Eyes")->GetComponent<host::MeshRenderer>()->material();
    }
    // A missing key reads as 1, which is the face the first customer is expected to wear.
    int StoredFace() { return world.settings().GetInt(Utility::NEXT_FACE, 1); }

    std::shared_ptr<host::Mesh> quad = std::make_shared<host::Mesh>();
    std::shared_ptr<host::Material> sceneFace = host::Material::Make("scene face", "Lit");
    std::shared_ptr<host::Material> sceneEyes = host::Material::Make("scene eyes", "Lit");
    // Indexed by face number; slot 0 stays null.
    std::shared_ptr<host::Material> faces[4];
};

TEST_F(FaceTest, FirstCustomerOutsideLevelOneWearsFaceOneAndTheKeyMovesToAnother) {
    PlayLevel(3, {TaskType::BeardCut});
    ASSERT_FALSE(world.settings().HasKey(Utility::NEXT_FACE));
    Open("Customer");
    EXPECT_EQ(Worn("Head"), faces[1]);
    EXPECT_EQ(WornByEyes("Head"), faces[1]);
    // The fallback 0 is neither 2 nor 3, so a key that was never written fails the check.
    const int next = world.settings().GetInt(Utility::NEXT_FACE, 0);
    EXPECT_TRUE(next == 2 || next == 3) << next;
}

TEST_F(FaceTest, EachCustomerWearsTheStoredFaceAndNeverTheSameTwiceInARow) {
    PlayLevel(4, {TaskType::BeardCut});
    // Holds pairs of worn and next face. Three faces with two successors each make the 6 pairs
    // expected at the end.
    std::set<std::pair<int, int>> moves;
    // Fixed seeds keep the run repeatable, and forty of them with ten customers each give every
    // pair many chances to occur. Deleting the key makes each seed begin again at face 1.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        world.random().Seed(seed);
        world.settings().DeleteKey(Utility::NEXT_FACE);
        // No face has number 0, so the first customer of a seed passes the comparison with the
        // previous one.
        int previous = 0;
        for (int customer = 0; customer < 10; ++customer) {
            const int stored = StoredFace();
            Open("Customer");
            ASSERT_EQ(Worn("Head"), faces[stored]) << "seed " << seed;
            ASSERT_NE(stored, previous) << "seed " << seed << " customer " << customer;
            const int next = StoredFace();
            ASSERT_GE(next, 1);
            ASSERT_LE(next, 3);
            ASSERT_NE(next, stored);
            moves.insert({stored, next});
            previous = stored;
        }
    }
    // Every face leads to both of the others.
    EXPECT_EQ(moves.size(), 6u);
}

// Level 1 is tried with and without a stored key, because leaving the key alone means both not
// creating it and not changing it.
struct LevelOneCase {
    const char* name;
    bool keyStored;
};

class FaceLevelOne : public FaceTest, public ::testing::WithParamInterface<LevelOneCase> {};

TEST_P(FaceLevelOne, KeepsTheSceneFacesAndLeavesTheKeyAlone) {
    if (GetParam().keyStored) world.settings().SetInt(Utility::NEXT_FACE, 3);
    PlayLevel(1, {TaskType::BeardCut, TaskType::BeardCut, TaskType::BeardCut});
    Open("Customer");
    EXPECT_EQ(Worn("Head"), sceneFace);
    EXPECT_EQ(WornByEyes("Head"), sceneEyes);
    Open("WaitingMan");
    EXPECT_EQ(Worn("ManHead"), sceneFace);
    EXPECT_EQ(WornByEyes("ManHead"), sceneEyes);
    // HasKey is needed here, since StoredFace() cannot tell a missing key from a stored 1.
    EXPECT_EQ(world.settings().HasKey(Utility::NEXT_FACE), GetParam().keyStored);
    if (GetParam().keyStored) {
        EXPECT_EQ(StoredFace(), 3);
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, FaceLevelOne,
                         ::testing::Values(LevelOneCase{"first_run", false},
                                           LevelOneCase{"face_stored", true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(FaceTest, StoredFaceWithoutAMaterialKeepsTheSceneFaceAndMovesTheKeyOn) {
    // Only faces 1 to 3 are registered, so 7 leads to a material that cannot be found.
    world.settings().SetInt(Utility::NEXT_FACE, 7);
    PlayLevel(2, {TaskType::BeardCut});
    // The capture has to exist before the scene opens, as the message is logged while it opens.
    host::LogCapture log(world.log());
    Open("Customer");
    EXPECT_TRUE(log.Contains("Material/Face 7"));
    EXPECT_EQ(Worn("Head"), sceneFace);
    EXPECT_EQ(WornByEyes("Head"), sceneEyes);
    // The key must return to the range 1 to 3, so that the next customer gets a face that exists.
    const int next = StoredFace();
    EXPECT_TRUE(next >= 1 && next <= 3) << next;
}

// The cases pin down when the man is shown. With one task he is hidden; with two he is shown
// unless the current one is BeardWash; with three or four he is shown even during a wash. For
// BeardCut then BeardWash, index 0 shows him and index 1 hides him.
struct WaitingCase {
    const char* name;
    std::vector<TaskType> tasks;
    size_t current;
    bool shown;
};

class WaitingMan : public FaceTest, public ::testing::WithParamInterface<WaitingCase> {};

TEST_P(WaitingMan, ShownByTaskCountAndTypeWearingTheStoredFace) {
    world.settings().SetInt(Utility::NEXT_FACE, 2);
    PlayLevel(6, GetParam().tasks, GetParam().current);
    Open("WaitingMan");
    host::SceneObject* man = Find("Man");
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->activeSelf(), GetParam().shown);
    // The face is expected in the hidden cases too, so dressing him does not depend on his being
    // shown.
    EXPECT_EQ(Worn("ManHead"), faces[2]);
    EXPECT_EQ(WornByEyes("ManHead"), faces[2]);
    // He only reads the key.
    EXPECT_EQ(StoredFace(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WaitingMan,
    ::testing::Values(
        WaitingCase{"one_task", {TaskType::BeardCut}, 0, false},
        WaitingCase{"one_wash", {TaskType::BeardWash}, 0, false},
        WaitingCase{"two_tasks_cutting", {TaskType::BeardCut, TaskType::BeardWash}, 0, true},
        WaitingCase{"two_tasks_washing", {TaskType::BeardCut, TaskType::BeardWash}, 1, false},
        WaitingCase{"two_tasks_wash_first", {TaskType::BeardWash, TaskType::HairCut}, 0, false},
        WaitingCase{"two_tasks_hair", {TaskType::BeardWash, TaskType::HairCut}, 1, true},
        WaitingCase{"three_tasks_washing",
                    {TaskType::BeardCut, TaskType::BeardWash, TaskType::HairCut},
                    1,
                    true},
        WaitingCase{
            "four_tasks",
            {TaskType::BeardWash, TaskType::BeardWash, TaskType::BeardWash, TaskType::BeardWash},
            3,
            true}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(FaceTest, CustomerFirstLeavesTheWaitingManTheNextCustomersFace) {
    world.RegisterScene("Shop", [this](host::Scene& scene, host::World&) {
        host::SceneObject& head = scene.CreateRoot("Head");
        head.AddComponent<host::MeshRenderer>(quad, sceneFace);
        // No eye renderer is set in this scene, and the head must still get its face.
        head.AddComponent<Face>();
        // Created after the customer's head. If the man read the key first, he would wear face 3
        // as well.
        host::SceneObject& man = scene.CreateRoot("Man");
        host::SceneObject& manHead = man.CreateChild("ManHead");
        manHead.AddComponent<host::MeshRenderer>(quad, sceneFace);
        manHead.AddComponent<NewsPaperManFace>().manNewspaper = &man;
    });
    world.settings().SetInt(Utility::NEXT_FACE, 3);
    PlayLevel(9, {TaskType::BeardCut, TaskType::BeardCut, TaskType::BeardCut});
    Open("Shop");
    EXPECT_EQ(Worn("Head"), faces[3]);
    // StoredFace() is read after the frame, so it gives the value the customer moved the key to,
    // which is 1 or 2.
    EXPECT_EQ(Worn("ManHead"), faces[StoredFace()]);
    EXPECT_NE(StoredFace(), 3);
}

}  // namespace
