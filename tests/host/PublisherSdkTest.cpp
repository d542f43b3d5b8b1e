#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/AppServices.h"
#include "host/PublisherSdk.h"
#include "host/World.h"

using namespace host;

StandInPublisherSdk& StandIn(World& world) {
    return static_cast<StandInPublisherSdk&>(world.Get<PublisherServices>().sdk());
}

TEST(PublisherSdkTest, ARewardedVideoIsEarnedOnlyWhenItsPlaceholderHasBeenWatched) {
    World world;
    LogCapture capture(world.log());
    StandInPublisherSdk& sdk = StandIn(world);
    std::vector<std::string> shown;
    sdk.rewardedVideoRequested.Add(&shown, [&](const std::string& name) { shown.push_back(name); });
    int first = 0, second = 0;
    sdk.SubscribeNativeMessage("key_AddMoney", [&](const std::string&) { ++first; });
    // Subscribing again under the same key replaces the earlier handler, so one delivery pays one
    // reward.
    sdk.SubscribeNativeMessage("key_AddMoney", [&](const std::string&) { ++second; });
    sdk.ShowRewardedVideo("key_AddMoney");
    // The interstitial is logged but does not raise the rewarded video event, so the list keeps
    // its single entry.
    sdk.ShowInterstitial();
    EXPECT_EQ(shown, std::vector<std::string>{"key_AddMoney"});
    EXPECT_EQ(second, 0) << "asking is not earning";
    sdk.Deliver("key_AddMoney", "");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "the latest subscriber gets the reward";
    EXPECT_EQ(capture.Count("PublisherSdk ShowInterstitial"), 1);
    EXPECT_EQ(capture.Count("PublisherSdk ShowRewardedVideo key_AddMoney"), 1);
}

TEST(PublisherSdkTest, OfflineNoAdvertIsShownAndNothingIsEarned) {
    World world;
    LogCapture capture(world.log());
    // Must be set before the request, which is when reachability matters here.
    static_cast<FakeAppServices&>(world.app()).reachable = false;
    StandInPublisherSdk& sdk = StandIn(world);
    int shown = 0;
    sdk.rewardedVideoRequested.Add(&shown, [&](const std::string&) { ++shown; });
    sdk.ShowRewardedVideo("key_AddMoney");
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(capture.Count("PublisherSdk no advert while offline"), 1);
}

TEST(PublisherSdkTest, TheNativeSideOffersTheRewardBoxOnEveryThirdRequest) {
    World world;
    StandInPublisherSdk& sdk = StandIn(world);
    std::vector<std::string> offers;
    sdk.SubscribeNativeMessage(kRewardBoxMessage,
                               [&](const std::string& text) { offers.push_back(text); });
    for (int request = 1; request <= 7; ++request) {
        sdk.OpenRewardBox();
        // Integer division gives the expected total: 0 for requests 1 and 2, 1 for 3 to 5, and 2
        // for 6 and 7.
        EXPECT_EQ(offers.size(), static_cast<size_t>(request / 3)) << "request " << request;
    }
    EXPECT_EQ(offers, (std::vector<std::string>{"1001", "1001"}));
}

TEST(WorldSubsystemTest, OneInstancePerTypeMadeOnFirstUse) {
    World world;
    // Find looks without creating, so it returns null until Get has made the instance.
    EXPECT_EQ(world.Find<PublisherServices>(), nullptr);
    PublisherServices& a = world.Get<PublisherServices>();
    EXPECT_EQ(&a, &world.Get<PublisherServices>());
    EXPECT_EQ(world.Find<PublisherServices>(), &a);
}
