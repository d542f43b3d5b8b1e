// The gameplay screen listens to the manager's dolly camera while it is enabled, once.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "host/SceneObject.h"
#include "levels/GamePlay.h"
#include "support/BarberFixture.h"

namespace {

TEST(GamePlayTest, EnablingAgainDoesNotSubscribeTwice) {
    BarberFixture f;
    host::Event<>& arrived = f.manager->OnCompleteDollyCamera;
    // Counts are compared with this starting value, because the event may already have handlers.
    const size_t before = arrived.handlerCount();
    host::SceneObject& screen = f.world.CreateObject("GamePlay");
    host::SceneObject& panel = f.world.CreateObject("Panel");
    // Starts hidden, so finding it active at the end shows that the handler ran.
    panel.SetActive(false);
    auto& gamePlay = screen.AddComponent<GamePlay>();
    gamePlay.gamePlayPanel = &panel;
    // A handler left behind by disabling would show at once, and would add up over the three
    // rounds.
    for (int round = 0; round < 3; ++round) {
        screen.SetActive(false);
        EXPECT_EQ(arrived.handlerCount(), before);
        screen.SetActive(true);
        EXPECT_EQ(arrived.handlerCount(), before + 1) << "round " << round;
    }
    arrived.Raise();
    EXPECT_TRUE(panel.activeSelf());
}

}  // namespace
