#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/Mesh.h"
#include "host/SceneObject.h"
#include "host/SkinnedMeshRenderer.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"
#include "presentation/EyeAnimation.h"

namespace {

constexpr int kClosedEyes = 0;
constexpr int kPain = 1;
constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<host::Mesh> FaceMesh() {
    auto mesh = std::make_shared<host::Mesh>();
    mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->indices = {0, 1, 2};
    const std::vector<host::Vec3> offsets(3, host::Vec3(0, 0, 0.01f));
    mesh->AddBlendShape({"EyesClosed", offsets, {}});
    mesh->AddBlendShape({"Pain", offsets, {}});
    mesh->Apply();
    return mesh;
}

// Hosts a wince the way the razor does.
class WinceHost : public host::Component {};

// A weight held over consecutive frames.
struct Hold {
    float weight;
    int frames;
    double from;  // game time of its first frame
};

class EyeAnimationTest : public ::testing::Test {
protected:
    host::World world;
    headless::HeadlessDriver driver{world};
    host::SceneObject& face = world.CreateObject("Face");
    host::SkinnedMeshRenderer& mesh = face.AddComponent<host::SkinnedMeshRenderer>(FaceMesh());
    EyeAnimation& eyes = face.AddComponent<EyeAnimation>();
    host::SceneObject& razorObject = world.CreateObject("Razor");
    WinceHost& razor = razorObject.AddComponent<WinceHost>();

    // The weight of one shape after each of the next `frames` frames, as runs.
    std::vector<Hold> Record(int shape, int frames) {
        std::vector<Hold> runs;
        for (int i = 0; i < frames; ++i) {
            driver.Step();
            const float w = mesh.GetBlendShapeWeight(shape);
            if (runs.empty() || runs.back().weight != w)
                runs.push_back({w, 1, world.time().time()});
            else
                ++runs.back().frames;
        }
        return runs;
    }
};

// Expects runs of one frame each, from `first` by `step` up to and including `last`,
// starting at runs[at]; returns the index after them.
size_t ExpectSteps(const std::vector<Hold>& runs, size_t at, int first, int step, int last,
                   bool lastHeld) {
    for (int w = first;; w += step) {
        EXPECT_LT(at, runs.size());
        if (at >= runs.size()) return at;
        EXPECT_EQ(runs[at].weight, static_cast<float>(w)) << "run " << at;
        const bool isLast = w == last;
        if (!(isLast && lastHeld)) {
            EXPECT_EQ(runs[at].frames, 1) << "weight " << w;
        }
        ++at;
        if (isLast) return at;
    }
}

TEST_F(EyeAnimationTest, DefaultBlinkClosesIn51FramesStaysShutOpensIn21AndWaitsFiveSeconds) {
    const std::vector<Hold> runs = Record(kClosedEyes, 420);

    // Closing: 2, 4, ..., 102, one step per frame; 102 is then held while the eyes are shut.
    size_t at = ExpectSteps(runs, 0, 2, 2, 102, true);
    ASSERT_EQ(at, 51u);
    const Hold& shut = runs[at - 1];
    // Opening: 97, 92, ..., -3, one per frame (21 frames); -3 is held while the eyes are open.
    const size_t openingStart = at;
    at = ExpectSteps(runs, at, 97, -5, -3, true);
    ASSERT_EQ(at - openingStart, 21u);
    const Hold& open = runs[at - 1];
    // The next blink starts again from an open face: straight from -3 to 2.
    ASSERT_GT(runs.size(), at + 1);
    EXPECT_EQ(runs[at].weight, 2.0f);
    EXPECT_EQ(runs[at + 1].weight, 4.0f);

    // Shut for the stay time (the frame that reached 102 plus the wait), open for the gap.
    const double shutFor = runs[openingStart].from - shut.from;
    EXPECT_GE(shutFor, 0.2);
    EXPECT_LT(shutFor, 0.2 + 2 * kFrame + 1e-6);
    const double openFor = runs[at].from - open.from;
    EXPECT_GE(openFor, 5.0);
    EXPECT_LT(openFor, 5.0 + 2 * kFrame + 1e-6);
}

TEST_F(EyeAnimationTest, BlinkFollowsChangedSpeedsAndStopsWhenTheFaceIsSwitchedOff) {
    eyes.eyeDownSpeed = 25;
    eyes.eyeUpSpeed = 50;
    const std::vector<Hold> runs = Record(kClosedEyes, 30);
    size_t at = ExpectSteps(runs, 0, 25, 25, 125, true);
    ExpectSteps(runs, at, 75, -50, -25, true);

    eyes.SetEnabled(false);
    const float frozen = mesh.GetBlendShapeWeight(kClosedEyes);
    driver.Step(400);
    EXPECT_EQ(mesh.GetBlendShapeWeight(kClosedEyes), frozen);
}

TEST_F(EyeAnimationTest, WinceBuildsHoldsOneFrameFadesAndGuardsWhileRunning) {
    driver.Step();  // first frame: the blink starts
    ASSERT_FALSE(eyes.facepain);
    razor.StartRoutine(eyes.FacePain());
    EXPECT_TRUE(eyes.facepain);
    EXPECT_EQ(mesh.GetBlendShapeWeight(kPain), 2.0f);

    std::vector<Hold> runs{{2.0f, 1, world.time().time()}};
    std::vector<bool> painWhileFalling;
    for (int i = 0; i < 120; ++i) {
        driver.Step();
        const float w = mesh.GetBlendShapeWeight(kPain);
        if (runs.back().weight != w)
            runs.push_back({w, 1, world.time().time()});
        else
            ++runs.back().frames;
        if (w != -3.0f) painWhileFalling.push_back(eyes.facepain);
    }
    // 2 ... 102, held one more frame by the zero wait, then 97 ... -3.
    size_t at = ExpectSteps(runs, 0, 2, 2, 102, true);
    EXPECT_EQ(runs[at - 1].frames, 2);
    at = ExpectSteps(runs, at, 97, -5, -3, true);
    EXPECT_EQ(at, runs.size());
    for (bool pain : painWhileFalling) EXPECT_TRUE(pain);
    // Over once the weight has reached -3, so the razor may start the next one.
    EXPECT_FALSE(eyes.facepain);

    // The blink went on meanwhile on its own shape.
    EXPECT_NE(mesh.GetBlendShapeWeight(kClosedEyes), 0.0f);
}

TEST_F(EyeAnimationTest, WinceCutShortByPuttingTheRazorAwayLeavesTheFaceReadyForTheNext) {
    driver.Step();
    razor.StartRoutine(eyes.FacePain());
    driver.Step(10);
    ASSERT_TRUE(eyes.facepain);
    ASSERT_EQ(mesh.GetBlendShapeWeight(kPain), 22.0f);

    razorObject.SetActive(false);
    EXPECT_FALSE(eyes.facepain);
    EXPECT_EQ(mesh.GetBlendShapeWeight(kPain), 0.0f);
    driver.Step(5);
    EXPECT_EQ(mesh.GetBlendShapeWeight(kPain), 0.0f);

    razorObject.SetActive(true);
    razor.StartRoutine(eyes.FacePain());
    EXPECT_TRUE(eyes.facepain);
    EXPECT_EQ(mesh.GetBlendShapeWeight(kPain), 2.0f);
}

TEST_F(EyeAnimationTest, WinceEndsWhenTheFaceIsGone) {
    driver.Step();
    razor.StartRoutine(eyes.FacePain());
    ASSERT_EQ(world.routines().count(), 2u);  // the blink and the wince
    world.Destroy(face);
    driver.Step(2);
    // The razor's routine stopped instead of stepping a face that no longer exists.
    EXPECT_EQ(world.routines().count(), 0u);
    EXPECT_TRUE(razor.isActiveAndEnabled());
}

}  // namespace
