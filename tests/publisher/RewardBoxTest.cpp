/*
 * Drives the reward-box panel with pointer input and frame steps, and checks its fill bar, the
 * video request at the threshold, the advert start moment and the survival of the first manager.
 * The fixture's constructor only registers the scene, so a test can set the clock and build
 * settings before LoadBoxScene creates the manager that reads them. OpenPanel then shows the
 * panel, after which a test may replace the random draws with fixed numbers. SDK calls are counted
 * in the log, which accumulates over a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "host/BuildSettings.h"
#include "publisher/BoxUiManager.h"
#include "publisher/OpenBoxFormSrc.h"
#include "publisher/PressButton.h"
#include "support/MenuFixture.h"

using host::DateTime;

namespace {

// The reward-box manager's scene: the manager on a canvas of its own, holding the hidden
// panel with its box, bar and press-and-release button.
class RewardBoxTest : public MenuFixture {
protected:
    RewardBoxTest() {
        world.RegisterScene("Box", [](host::Scene& scene, host::World&) {
            host::SceneObject& root = MakeCanvas(scene, "BoxManager");
            auto& manager = root.AddComponent<BoxUiManager>();
            host::SceneObject& panel = Element(root, "OpenboxForm", {0, 0}, {800, 600});
            // Hidden before the form is added, so the form's first frame comes with the first
            // showing and not with the scene load.
            panel.SetActive(false);
            auto& form = panel.AddComponent<OpenBoxFormSrc>();
            form.boxImg = &MakeImage(panel, "boxImg", {0, 100}, {200, 200}).object();
            form.bar2 = &MakeImage(panel, "bar2", {0, -50}, {400, 40});
            host::SceneObject& button = MakeImage(panel, "btnOpen", {0, -200}).object();
            auto& trigger = button.AddComponent<PressButton>();
            trigger.onDown.Add(&form, &OpenBoxFormSrc::OnClickOpenBox);
            trigger.onUp.Add(&form, &OpenBoxFormSrc::OnUpOpenBox);
            form.btnOpen = &button;
            manager.OpenboxForm = &panel;
        });
    }

    void LoadBoxScene() { world.LoadSceneNow("Box"); }
    // This and the accessors below start again from the static instance on each call, so no
    // reference is kept across a scene load.
    BoxUiManager& manager() { return Live(BoxUiManager::instance); }
    host::SceneObject& panel() { return Live(manager().OpenboxForm); }
    OpenBoxFormSrc& form() { return Live(panel().GetComponent<OpenBoxFormSrc>()); }
    host::Image& bar() { return Live(form().bar2); }
    host::SceneObject& button() { return Live(form().btnOpen); }
    host::SceneObject& box() { return Live(form().boxImg); }
    // Shows the panel as the native side would, and lets its first frame pass.
    void OpenPanel() {
        // Each showing draws a new threshold and step, so a test must set AdCanShowFill and
        // randomFill after this call; earlier values would be overwritten.
        manager().ShowBoxHanler("1001");
        driver.Step();
    }
    int videoRequests() const { return log.Count("PublisherSdk ShowRewardedVideo key_SetPlay1"); }
};

TEST_F(RewardBoxTest, OnlyTheExactRequestTextShowsThePanel) {
    LoadBoxScene();
    // Near misses: the padded texts rule out trimming, and "01001" rules out comparing as numbers.
    for (const char* text : {"1001 ", " 1001", "1002", "", "1001\n", "01001"}) {
        manager().ShowBoxHanler(text);
        driver.Step();
        EXPECT_FALSE(panel().activeSelf()) << '"' << text << '"';
    }
    manager().ShowBoxHanler("1001");
    driver.Step();
    EXPECT_TRUE(panel().activeSelf());
    // Its first frame subscribed to the box's reward message.
    EXPECT_EQ(log.Count("PublisherSdk SubscribeNativeMessage key_SetPlay1"), 1);
}

TEST_F(RewardBoxTest, EachShowingStartsEmptyWithFreshDrawsInRange) {
    LoadBoxScene();
    // Sets keep distinct values, so more than one entry after twelve showings proves that the
    // draws vary, whatever the random sequence.
    std::set<float> thresholds, steps;
    for (int showing = 0; showing < 12; ++showing) {
        OpenPanel();
        EXPECT_EQ(bar().type, host::Image::Type::Filled);
        EXPECT_EQ(bar().fillMethod, host::Image::FillMethod::Horizontal);
        EXPECT_EQ(bar().fillOrigin, host::Image::FillOrigin::Left);
        EXPECT_EQ(bar().fillAmount(), 0.0f);
        EXPECT_GE(form().AdCanShowFill, 0.3f);
        EXPECT_LE(form().AdCanShowFill, 0.7f);
        EXPECT_GE(form().randomFill, 0.05f);
        EXPECT_LE(form().randomFill, 0.5f);
        thresholds.insert(form().AdCanShowFill);
        steps.insert(form().randomFill);
        // Leave some fill behind for the next showing to clear.
        form().AdCanShowFill = 1.0f;
        // From empty, one tap adds at most 0.5, which stays under the threshold of 1.0, so the
        // panel remains open and the bar keeps some fill.
        Tap(button());
        EXPECT_GT(bar().fillAmount(), 0.0f);
        panel().SetActive(false);
        driver.Step();
    }
    EXPECT_GT(thresholds.size(), 1u);
    EXPECT_GT(steps.size(), 1u);
}

TEST_F(RewardBoxTest, PressGrowsTheBoxAndReleaseEasesItBack) {
    LoadBoxScene();
    OpenPanel();
    form().AdCanShowFill = 1.0f;
    driver.PointerDown(CentreOf(button()));
    driver.Step();
    EXPECT_NEAR(button().localScale().x, 1.06f, 1e-5f);
    EXPECT_NEAR(button().localScale().z, 1.06f, 1e-5f);
    EXPECT_NEAR(box().localScale().y, 1.1f, 1e-5f);
    EXPECT_FALSE(form().isUp);
    driver.PointerUp(CentreOf(button()));
    driver.Step();
    // One released frame takes away a fifth of the extra size: 0.06 * 0.8 leaves 1.048 for the
    // button, and 0.1 * 0.8 leaves 1.08 for the box.
    EXPECT_NEAR(button().localScale().x, 1.048f, 1e-5f);
    EXPECT_NEAR(box().localScale().y, 1.08f, 1e-5f);
    EXPECT_TRUE(form().isUp);
}

struct ThresholdCase {
    const char* name;
    bool justAbove;  // threshold one float step above the fill the tap reaches
    bool requested;
};

class RewardBoxThreshold : public RewardBoxTest,
                           public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(RewardBoxThreshold, ATapReachingTheThresholdRequestsTheVideoAndCloses) {
    LoadBoxScene();
    OpenPanel();
    form().randomFill = 0.25f;
    form().AdCanShowFill = 0.7f;
    Tap(button());
    driver.Step(5);  // the bar drains a little while the button is up
    EXPECT_EQ(videoRequests(), 0);
    // Read after the drain with no frame before the press, and computed in floats as fill plus
    // step, so the reached fill can be compared exactly below.
    const float reached = host::Clamp01(bar().fillAmount() + form().randomFill);
    // A threshold equal to the reached fill must trigger the request, while the next larger float
    // must not, which pins the comparison as inclusive.
    form().AdCanShowFill = GetParam().justAbove ? std::nextafter(reached, 1.0f) : reached;
    driver.PointerDown(CentreOf(button()));
    driver.Step();
    EXPECT_EQ(bar().fillAmount(), reached);
    EXPECT_EQ(videoRequests(), GetParam().requested ? 1 : 0);
    EXPECT_EQ(log.Count("弹出激励"), GetParam().requested ? 1 : 0);
    EXPECT_EQ(panel().activeSelf(), !GetParam().requested);
}

// The name function's result becomes part of the test's name, where googletest accepts letters,
// digits and underscores, hence the underscores in the case names.
INSTANTIATE_TEST_SUITE_P(Table, RewardBoxThreshold,
                         ::testing::Values(ThresholdCase{"exactly", false, true},
                                           ThresholdCase{"one_step_short", true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RewardBoxTest, ReleasedBarDrainsToZeroAndTheNextTapStartsThere) {
    LoadBoxScene();
    OpenPanel();
    form().randomFill = 0.25f;
    form().AdCanShowFill = 0.9f;
    // Held down, nothing drains.
    driver.PointerDown(CentreOf(button()));
    driver.Step(30);
    EXPECT_EQ(bar().fillAmount(), 0.25f);
    driver.PointerUp(CentreOf(button()));
    // The bar loses 0.15 a second, so 0.25 falls to 0.10 here. Two more seconds would take 0.30,
    // more than is left, so the bar must stop at exactly zero.
    driver.RunSeconds(1.0f);
    EXPECT_NEAR(bar().fillAmount(), 0.25f - 0.15f, 1e-3f);
    driver.RunSeconds(2.0f);
    EXPECT_EQ(bar().fillAmount(), 0.0f);
    driver.PointerDown(CentreOf(button()));
    driver.Step();
    EXPECT_EQ(bar().fillAmount(), 0.25f);
    EXPECT_EQ(videoRequests(), 0);
}

TEST_F(RewardBoxTest, DrainFollowsGameTime) {
    LoadBoxScene();
    OpenPanel();
    form().randomFill = 0.25f;
    form().AdCanShowFill = 0.9f;
    Tap(button());
    const float left = bar().fillAmount();
    // At normal speed two seconds would drain 0.30 and empty the 0.25 bar; with game time stopped
    // it must not move at all.
    world.time().SetTimeScale(0.0f);
    driver.RunSeconds(2.0f);
    EXPECT_EQ(bar().fillAmount(), left);
}

constexpr std::int64_t kSecond = DateTime::kTicksPerSecond;

struct StartCase {
    const char* name;
    std::int64_t ticksAfterStart;  // when the manager is created
    bool canShow;
};

class RewardBoxStart : public RewardBoxTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(RewardBoxStart, AdvertStartMomentIsJudgedOnceAtCreation) {
    // Settings and clock both come before the load, because the manager judges the start moment
    // when it is created.
    world.Get<host::BuildSettings>().Read("advert_start = 2024-06-18 19:00:00\n", "test");
    const DateTime start = DateTime::FromCivil(2024, 6, 18, 19, 0, 0);
    app().now = DateTime{start.ticks + GetParam().ticksAfterStart};
    LoadBoxScene();
    EXPECT_EQ(manager().b_CanShowAD(), GetParam().canShow);
    // The clock moving on or back later does not change it.
    app().now = DateTime{start.ticks + (GetParam().canShow ? -1 : 1) * 3600 * kSecond};
    // The clock now stands an hour on the other side of the start moment: before it for the case
    // that can show, after it for the others. The extra frames would expose a manager that judges
    // again.
    driver.Step(3);
    EXPECT_EQ(manager().b_CanShowAD(), GetParam().canShow);
    EXPECT_TRUE(manager().b_CanShowAddThings());
    EXPECT_EQ(BoxUiManager::ins().get(), &manager());
}

// The pair at 0 and 1 tick fixes the comparison as strict: at the moment itself adverts are not
// yet due.
INSTANTIATE_TEST_SUITE_P(Table, RewardBoxStart,
                         ::testing::Values(StartCase{"a_day_before", -86400 * kSecond, false},
                                           StartCase{"a_second_before", -kSecond, false},
                                           StartCase{"at_the_moment", 0, false},
                                           StartCase{"a_tick_after", 1, true},
                                           StartCase{"a_year_after", 365 * 86400 * kSecond, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// A lacking start moment must not be taken for one that has already passed.
TEST_F(RewardBoxTest, WithoutAStartMomentAdvertsCountAsNotDue) {
    world.Get<host::BuildSettings>().Read("", "test");
    LoadBoxScene();
    EXPECT_FALSE(manager().b_CanShowAD());
}

TEST_F(RewardBoxTest, IsExpiredComparesStrictlyWithTheLocalClock) {
    app().now = DateTime::FromCivil(2025, 3, 1, 8, 30, 0);
    LoadBoxScene();
    EXPECT_TRUE(manager().IsExpired(2025, 3, 1, 8, 29, 59));
    EXPECT_FALSE(manager().IsExpired(2025, 3, 1, 8, 30, 0));
    EXPECT_FALSE(manager().IsExpired(2025, 3, 1, 8, 30, 1));
    // Month, day, hour, minute and second are all larger than or equal to the clock's, except that
    // 23:59:59 on 31 December lies in an earlier year; comparing field by field without order
    // would fail here.
    EXPECT_TRUE(manager().IsExpired(2024, 12, 31, 23, 59, 59));
}

TEST_F(RewardBoxTest, FirstManagerLivesOnAndLaterCopiesGoAway) {
    LoadBoxScene();
    BoxUiManager* first = &manager();
    // A scene without a manager shows that the first one survives the change by itself, before a
    // second copy is brought in.
    world.RegisterScene("Other", [](host::Scene& scene, host::World&) { scene.CreateRoot("x"); });
    world.LoadSceneNow("Other");
    ASSERT_TRUE(BoxUiManager::instance);
    EXPECT_EQ(BoxUiManager::instance.get(), first);
    world.LoadSceneNow("Box");
    driver.Step();
    int managers = 0;
    world.ForEachObject(
        [&](host::SceneObject& o) { managers += o.GetComponent<BoxUiManager>() != nullptr; });
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(BoxUiManager::instance.get(), first);
    // Its panel came along and still answers.
    first->ShowBoxHanler("1001");
    EXPECT_TRUE(Live(first->OpenboxForm).activeSelf());
}

TEST_F(RewardBoxTest, BoxAndInterstitialCallsReachTheSdk) {
    LoadBoxScene();
    manager().ShowBox();
    manager().ShowAd();
    ASSERT_GE(log.lines().size(), 2u);
    // Loading may have logged lines as well, so the calls are counted and the whole log is not
    // compared.
    EXPECT_EQ(log.Count("PublisherSdk OpenRewardBox"), 1);
    EXPECT_EQ(log.Count("PublisherSdk ShowInterstitial"), 1);
}

}  // namespace
