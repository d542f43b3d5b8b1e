#include <gtest/gtest.h>

#include "host/PublisherSdk.h"
#include "host/World.h"

using namespace host;

TEST(PublisherSdkTest, DefaultLogsEachCallAndDeliversRewardToTheLatestSubscriber) {
    World world;
    LogCapture capture(world.log());
    PublisherSdk& sdk = world.Get<PublisherServices>().sdk();
    int first = 0, second = 0;
    sdk.SubscribeNativeMessage("key_AddMoney", [&](const std::string&) { ++first; });
    sdk.SubscribeNativeMessage("key_AddMoney", [&](const std::string&) { ++second; });
    sdk.ShowRewardedVideo("key_AddMoney");
    sdk.ShowRewardedVideo("key_SetPlay1");  // nobody subscribed: nothing arrives
    sdk.ShowInterstitial();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(capture.Count("PublisherSdk ShowInterstitial"), 1);
    EXPECT_EQ(capture.Count("PublisherSdk ShowRewardedVideo key_AddMoney"), 1);
}

TEST(WorldSubsystemTest, OneInstancePerTypeMadeOnFirstUse) {
    World world;
    EXPECT_EQ(world.Find<PublisherServices>(), nullptr);
    PublisherServices& a = world.Get<PublisherServices>();
    EXPECT_EQ(&a, &world.Get<PublisherServices>());
    EXPECT_EQ(world.Find<PublisherServices>(), &a);
}
