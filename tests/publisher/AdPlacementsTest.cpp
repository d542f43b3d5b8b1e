/*
 * Checks which SDK calls the advert components make, and in what order. Calls to the publisher SDK
 * are read back from the shared log, while calls to the mediation SDK are captured by a recorder
 * that FanTest installs in the world before it loads its scene. Tests switch objects on, tap
 * buttons or call the component directly. Where a whole list is compared, an extra call fails as
 * surely as a lacking one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/AdMediationSdk.h"
#include "publisher/Btn3.h"
#include "publisher/FacebookAudienceNetwork.h"
#include "publisher/ShowAd.h"
#include "support/MenuFixture.h"

namespace {

class AdPlacementsTest : public MenuFixture {};

TEST_F(AdPlacementsTest, ShowAdAsksForTheBoxThenAnInterstitialOnEveryEnable) {
    host::SceneObject& trigger = world.CreateObject("AdTrigger");
    // Inactive before the component is added, so the first enable happens inside the loop, after
    // the log is cleared.
    trigger.SetActive(false);
    trigger.AddComponent<ShowAd>();
    log.Clear();
    // Two rounds show that the calls repeat: two enables at two calls each give the four lines
    // below.
    for (int round = 0; round < 2; ++round) {
        trigger.SetActive(true);
        driver.Step();
        trigger.SetActive(false);
        driver.Step();
    }
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "PublisherSdk OpenRewardBox", "PublisherSdk ShowInterstitial",
                               "PublisherSdk OpenRewardBox", "PublisherSdk ShowInterstitial"}));
}

TEST_F(AdPlacementsTest, PublisherPageButtonsOpenTheirPages) {
    world.RegisterScene("Pages", [](host::Scene& scene, host::World&) {
        host::SceneObject& canvas = MakeCanvas(scene);
        auto& pages = canvas.AddComponent<Btn3>();
        MakeButton(canvas, "Privacy", {-300, 0}).onClick.Add(&pages, &Btn3::Privacy);
        MakeButton(canvas, "Service", {0, 0}).onClick.Add(&pages, &Btn3::ContactCustomerService);
        MakeButton(canvas, "More", {300, 0}).onClick.Add(&pages, &Btn3::MoreWonderful);
    });
    world.LoadSceneNow("Pages");
    const struct {
        const char* button;
        const char* line;
    } cases[] = {{"Privacy", "PublisherSdk OpenPrivacyPolicy"},
                 {"Service", "PublisherSdk OpenCustomerService"},
                 {"More", "PublisherSdk OpenMoreGames"}};
    for (const auto& c : cases) {
        // Cleared for each button, so the exact comparison covers this tap alone.
        log.Clear();
        Tap(Find(c.button));
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line}) << c.button;
    }
}

// Records what the game asks of the mediation SDK, with a switch for a ready interstitial.
class RecordingAdMediation final : public host::AdMediationSdk {
public:
    void ShowBanner(const std::string& placementId, BannerPosition position) override {
        calls.push_back("banner " + placementId +
                        (position == BannerPosition::Top ? " top" : " bottom"));
    }
    // The query leaves a trace too, so a test can see that readiness was asked before showing;
    // being const, it needs calls to be mutable.
    bool IsInterstitialReady(const std::string& placementId) const override {
        calls.push_back("ready? " + placementId);
        return ready;
    }
    void ShowInterstitial(const std::string& placementId) override {
        calls.push_back("interstitial " + placementId);
    }
    bool ready = false;
    mutable std::vector<std::string> calls;
};

class FanTest : public MenuFixture {
protected:
    // The raw pointer is taken before the move, because ownership leaves with the unique_ptr and
    // ads merely observes. Installing comes before the load, so the recorder is in place when the
    // component is created.
    FanTest() {
        auto sdk = std::make_unique<RecordingAdMediation>();
        ads = sdk.get();
        world.Get<host::AdMediation>().Install(std::move(sdk));
        world.RegisterScene("Ads", [](host::Scene& scene, host::World&) {
            scene.CreateRoot("FAN").AddComponent<FacebookAudienceNetwork>();
        });
        world.LoadSceneNow("Ads");
    }
    FacebookAudienceNetwork& fan() { return Live(FacebookAudienceNetwork::instance); }
    RecordingAdMediation* ads = nullptr;
};

// The scene assigns no placement, so both IDs must have been filled in by the component itself.
TEST_F(FanTest, PlacementsComeFromTheBuildSettings) {
    EXPECT_EQ(fan().bannerPlacementID, "quenvale-dev-banner");
    EXPECT_EQ(fan().interstitialPlacementID, "quenvale-dev-interstitial");
}

TEST_F(FanTest, BannerShowsAtTheTopAndHidingOnlyLogs) {
    fan().ShowBanner();
    fan().HideBanner();
    EXPECT_TRUE(log.Contains("Show banner FAN : False"));
    EXPECT_TRUE(log.Contains("Hide banner FAN : False"));
    // Still one entry after HideBanner, so hiding made no recorded call.
    EXPECT_EQ(ads->calls, std::vector<std::string>{"banner quenvale-dev-banner top"});
}

TEST_F(FanTest, InterstitialShowsOnlyWhenReady) {
    fan().ShowInterstitial();
    EXPECT_EQ(ads->calls, std::vector<std::string>{"ready? quenvale-dev-interstitial"});
    ads->calls.clear();
    ads->ready = true;
    fan().ShowInterstitial();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ready? quenvale-dev-interstitial",
                                                    "interstitial quenvale-dev-interstitial"}));
    // Counts both attempts, the refused one too, since the log is not cleared between them.
    EXPECT_EQ(log.Count("Show interstitial FAN : False"), 2);
}

TEST_F(FanTest, OneLivesForTheRunAndALaterCopyDestroysItself) {
    FacebookAudienceNetwork* first = &fan();
    world.LoadSceneNow("Ads");
    // Lets the second copy's destruction take effect before the objects are counted.
    driver.Step();
    int copies = 0;
    world.ForEachObject([&](host::SceneObject& o) {
        copies += o.GetComponent<FacebookAudienceNetwork>() != nullptr;
    });
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(FacebookAudienceNetwork::instance.get(), first);
}

}  // namespace
