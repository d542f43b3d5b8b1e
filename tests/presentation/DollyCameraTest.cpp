/*
 * Runs a dolly camera in a headless world and checks how its path position changes over time. The
 * fixture builds a track of four waypoints and a virtual camera tied to it; the tests step frames
 * and read the position back from the tracked dolly. A run goes from 0 to 3, the index of the last
 * waypoint.
 */
#include <gtest/gtest.h>

#include "host/DollyPath.h"
#include "host/SceneObject.h"
#include "host/TrackedDolly.h"
#include "host/VirtualCamera.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"
#include "presentation/DollyCamera.h"
#include "support/Must.h"

namespace {

class DollyCameraTest : public ::testing::Test {
protected:
    DollyCameraTest() {
        world.log().SetSink({});
        world.RegisterScene("Intro", [this](host::Scene& scene, host::World&) {
            host::SceneObject& track = scene.CreateRoot("Track");
            auto& path = track.AddComponent<host::DollyPath>();
            for (float z : {-3.0f, -2.0f, -1.0f, 0.0f}) {
                path.waypoints.push_back({host::Vec3(0.0f, 0.0f, z), 0.0f});
            }
            host::SceneObject& object = scene.CreateRoot("Approach");
            camera = &object.AddComponent<host::VirtualCamera>();
            // Starting at 1.5 lets the first test see that the component itself puts the dolly
            // back to 0.
            camera->SetTrackedDolly(&path).pathPosition = 1.5f;
            dolly = &object.AddComponent<DollyCamera>();
        });
        world.LoadSceneNow("Intro");
    }
    host::TrackedDolly& Dolly() const { return Must(Must(camera).trackedDolly(), "dolly"); }
    float Position() const { return Dolly().pathPosition; }

    // Declared before the driver, which is built from it and so must be destroyed first.
    host::World world;
    headless::HeadlessDriver driver{world};
    host::VirtualCamera* camera = nullptr;
    DollyCamera* dolly = nullptr;
};

TEST_F(DollyCameraTest, RunsFromTheFarStartToExactlyTheCloseUpEndInTwoPointEightSeconds) {
    // The first step only sets up: vCam gets filled although the scene never assigned it, and the
    // position is 0.
    driver.Step();
    EXPECT_EQ(Must(dolly).vCam.get(), camera);
    EXPECT_EQ(Position(), 0.0f);

    // Three path units in 14/5 = 2.8 s make about 0.0179 per frame at 1/60 s.
    const float perFrame = driver.frameTime() * 5.0f / 14.0f * 3.0f;
    driver.Step();
    EXPECT_NEAR(Position(), perFrame, 1e-6f);
    driver.Step();
    EXPECT_NEAR(Position(), 2.0f * perFrame, 1e-6f);

    // 2.8 s is 168 frames; rounding may need one more.
    int frames = 2;
    // The cap ends the loop if the dolly never arrives.
    while (Position() < 3.0f && frames < 400) {
        driver.Step();
        ++frames;
    }
    EXPECT_EQ(Position(), 3.0f);
    EXPECT_GE(frames, 168);
    EXPECT_LE(frames, 169);

    // Ended: a position set from outside stays.
    Dolly().pathPosition = 1.0f;
    driver.Step(10);
    EXPECT_EQ(Position(), 1.0f);
}

TEST_F(DollyCameraTest, StandsStillWhileTheGameIsPaused) {
    driver.Step(30);
    const float paused = Position();
    // An unchanged position proves nothing unless the dolly was already moving.
    ASSERT_GT(paused, 0.0f);
    world.time().SetTimeScale(0.0f);
    driver.Step(120);
    EXPECT_EQ(Position(), paused);
    world.time().SetTimeScale(1.0f);
    driver.Step();
    EXPECT_GT(Position(), paused);
}

TEST_F(DollyCameraTest, SceneValuesSetTheLength) {
    // These values make a run of 2 s: about 1.5 after one second, and held at 3 after 2.1 s.
    Must(dolly).totalTime = 2.0f;
    Must(dolly).speed = 1.0f;
    driver.RunSeconds(1.0f);
    EXPECT_NEAR(Position(), 1.5f, 0.1f);
    driver.RunSeconds(1.1f);
    EXPECT_EQ(Position(), 3.0f);
}

}  // namespace
