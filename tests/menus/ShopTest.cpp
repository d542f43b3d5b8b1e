#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/PublisherSdk.h"
#include "menus/ShopController.h"
#include "menus/ShopItem.h"
#include "support/MenuFixture.h"
#include "support/MenuScenes.h"

namespace {

using menu_scenes::kGameplay;
using menu_scenes::kRazorPrice;

class ShopTest : public MenuFixture {
protected:
    ShopTest() {
        StartServices();
        menu_scenes::RegisterAll(world);
        Utility::GAME_PLAY = kGameplay;
        // The player watches every advert asked for to its end at once.
        StandIn().rewardedVideoRequested.Add(
            this, [this](const std::string& name) { StandIn().Deliver(name, ""); });
    }
    // GAME_PLAY is static and outlives the fixture, so the constructor's change is undone here;
    // otherwise later tests in the same process would look for gameplay under this fixture's scene
    // name.
    ~ShopTest() override { Utility::GAME_PLAY = "GamePlay"; }

    // Two frames run before the test looks at anything. Store the balance before this call if the
    // scene has to show it.
    void Open(const std::string& scene) {
        world.LoadSceneNow(scene);
        driver.Step(2);
    }
    // The fallback of -1 tells a balance that was never stored from a stored 0.
    int coins() { return world.settings().GetInt(Utility::COIN, -1); }
    // Looks the instance up at each call, so after the shop is reopened this gives the new
    // controller and not the one that went with the old scene.
    ShopController& shop() { return Live(ShopController::instance); }
    std::string shopCoins() { return FindComponent<host::Text>("Coins").text; }
    GameManager& game() { return Live(GameManager::instance); }
    // Works only while the pop-up is open; once it has closed, the tests expect a search for this
    // object to find nothing.
    ShopItem& popUp() { return FindComponent<ShopItem>("RazorPopUp"); }
    host::SceneObject& notEnoughPanel() { return Live(popUp().notEnoughCoinPanel); }
    // A gameplay scene with the razor's purchase pop-up open, which pauses the game.
    void OpenPopUp(int storedCoins) {
        world.settings().SetInt(Utility::COIN, storedCoins);
        Open(kGameplay);
        world.settings().SetString(Utility::LAST_STATE, kGameplay);
        // Paused only after Open, because a scene that replaces all others starts running and
        // would undo an earlier pause.
        world.time().SetTimeScale(0.0f);
    }
    host::StandInPublisherSdk& StandIn() {
        return static_cast<host::StandInPublisherSdk&>(world.Get<host::PublisherServices>().sdk());
    }
    // Sends a message that no advert request led to, for rewards that arrive late or under another
    // name.
    void DeliverNativeMessage(const std::string& name) { StandIn().Deliver(name, ""); }
};

// With no balance stored, going straight to the shop grants 1000 coins, and the grant is written
// to the settings as well as shown.
TEST_F(ShopTest, FirstLaunchStraightFromTheMenuShowsAThousand) {
    Open(Utility::MAIN_MENU);
    Tap(Find("Shop"));
    driver.Step();
    ASSERT_EQ(activeScene(), Utility::SHOP);
    EXPECT_EQ(shopCoins(), "1000");
    EXPECT_EQ(coins(), 1000);
}

TEST_F(ShopTest, FirstLaunchThroughLevelSelectionShowsNothing) {
    Open(Utility::MAIN_MENU);
    Tap(Find("Play"));
    driver.Step();
    ASSERT_EQ(activeScene(), Utility::LEVEL_SELECTION);
    // Reading 0 instead of the fallback -1 shows that level selection has already stored a
    // balance. The shop then finds one and grants no starting coins.
    EXPECT_EQ(coins(), 0);
    Tap(Find("Shop"));
    driver.Step();
    ASSERT_EQ(activeScene(), Utility::SHOP);
    EXPECT_EQ(shopCoins(), "0");
    EXPECT_EQ(coins(), 0);
}

struct PriceCase {
    const char* name;
    int stored;
    bool bought;
};

class ShopPurchase : public ShopTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ShopPurchase, ToolPopUpSpendsCoinsOnlyWhenThereAreEnough) {
    const PriceCase& c = GetParam();
    OpenPopUp(c.stored);
    std::vector<std::string> bought;
    // The handler writes into a local vector, so the event must not fire after this test body has
    // ended.
    game().OnCompletePurchaseTool.Add(&bought,
                                      [&](const std::string& name) { bought.push_back(name); });
    // Cleared after the scene has opened, so the message counts below cover the tap alone.
    log.Clear();
    Tap(Find("BuyTool"));
    EXPECT_EQ(clicks(), 1u);
    if (c.bought) {
        // The balance lives in three places that must agree after a purchase: the settings, the
        // game manager's total and the label. At exactly the price all three become 0.
        EXPECT_EQ(coins(), c.stored - kRazorPrice);
        EXPECT_EQ(game().TotalCoin(), c.stored - kRazorPrice);
        EXPECT_EQ(FindComponent<host::Text>("GameCoins").text,
                  std::to_string(c.stored - kRazorPrice));
        // Ownership is a 1 stored under the tool's name. A refused purchase must leave the key
        // absent, not store a 0.
        EXPECT_EQ(world.settings().GetInt("RAZOR_2", 0), 1);
        EXPECT_EQ(bought, std::vector<std::string>{"RAZOR_2"});
        // The pop-up closed and the game runs again.
        EXPECT_EQ(world.FindObject("RazorPopUp"), nullptr);
        EXPECT_FALSE(Live(game().popUpParent).activeSelf());
        EXPECT_EQ(world.time().timeScale(), 1.0f);
        EXPECT_FALSE(log.Contains("Not enough coin"));
    } else {
        EXPECT_EQ(log.Count("Not enough coin "), 1);
        EXPECT_TRUE(notEnoughPanel().activeSelf());
        EXPECT_EQ(coins(), c.stored);
        EXPECT_FALSE(world.settings().HasKey("RAZOR_2"));
        EXPECT_TRUE(bought.empty());
        EXPECT_TRUE(Find("RazorPopUp").activeSelf());
        // A refusal keeps the pop-up open, so the game has to stay paused behind it.
        EXPECT_EQ(world.time().timeScale(), 0.0f);
    }
}

// The middle two cases pin the boundary: a balance equal to the price buys, one coin less does
// not.
INSTANTIATE_TEST_SUITE_P(Table, ShopPurchase,
                         ::testing::Values(PriceCase{"plenty", 1000, true},
                                           PriceCase{"exactly_the_price", kRazorPrice, true},
                                           PriceCase{"one_short", kRazorPrice - 1, false},
                                           PriceCase{"none", 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShopTest, ClosingThePopUpResumesTheGame) {
    OpenPopUp(10);
    Tap(Find("Close"));
    EXPECT_EQ(world.FindObject("RazorPopUp"), nullptr);
    EXPECT_FALSE(Live(game().popUpParent).activeSelf());
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_EQ(coins(), 10);
}

// OpenPopUp stored gameplay as the return scene, so landing on the main menu shows that this
// button changes it. The NotEnoughShop button does not.
TEST_F(ShopTest, PopUpShopButtonReplacesTheGameAndReturnsToTheMenu) {
    OpenPopUp(10);
    Tap(Find("ToShop"));
    driver.Step();
    EXPECT_EQ(activeScene(), Utility::SHOP);
    EXPECT_EQ(world.FindLoadedScene(kGameplay), nullptr);
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    Tap(Find("Back"));
    EXPECT_EQ(activeScene(), Utility::MAIN_MENU);
}

// Here the shop is loaded on top of gameplay, which stays the active scene and stays paused until
// Back. The 500 coins earned meanwhile turn 100 into 600, and the game's own total and label must
// show that on return.
TEST_F(ShopTest, ShopOverPausedGameplayCreditsTheGameOnTheWayBack) {
    OpenPopUp(100);
    Tap(Find("ToShopInGame"));
    driver.Step(2);
    EXPECT_EQ(world.settings().GetString(Utility::LAST_STATE, ""), kGameplay);
    ASSERT_TRUE(world.FindLoadedScene(Utility::SHOP));
    EXPECT_EQ(activeScene(), kGameplay);
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    EXPECT_EQ(world.FindObject("RazorPopUp"), nullptr);
    EXPECT_EQ(shopCoins(), "100");
    // No frame is stepped before the check: the fixture answers the request while the tap is still
    // being handled.
    Tap(Find("Video"));
    EXPECT_EQ(shopCoins(), "600");
    log.Clear();
    Tap(Find("Back"));
    EXPECT_EQ(world.FindLoadedScene(Utility::SHOP), nullptr);
    EXPECT_EQ(activeScene(), kGameplay);
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_EQ(game().TotalCoin(), 600);
    EXPECT_EQ(FindComponent<host::Text>("GameCoins").text, "600");
    EXPECT_EQ(log.Count("PublisherSdk ShowInterstitial"), 1);
}

TEST_F(ShopTest, NotEnoughCoinShopPathStillFindsItsWayBack) {
    OpenPopUp(10);
    Tap(Find("BuyTool"));
    ASSERT_TRUE(notEnoughPanel().activeSelf());
    // Taken after the BuyTool tap, so only a click from the NotEnoughShop button could change it.
    const unsigned before = clicks();
    Tap(Find("NotEnoughShop"));
    driver.Step();
    ASSERT_EQ(activeScene(), Utility::SHOP);
    EXPECT_EQ(clicks(), before);
    // The panel's button leaves the return scene alone; the shop that replaced the paused
    // scene runs, as every scene that replaces all others does.
    EXPECT_EQ(world.settings().GetString(Utility::LAST_STATE, ""), kGameplay);
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    // The gameplay scene it names is gone, so leaving the shop opens it afresh, running.
    Tap(Find("Back"));
    driver.Step();
    EXPECT_EQ(activeScene(), kGameplay);
    EXPECT_EQ(world.time().timeScale(), 1.0f);
}

struct BackCase {
    const char* name;
    // An empty optional leaves the key unwritten, which must lead to the main menu.
    std::optional<std::string> stored;
    std::string lands;
};

class ShopBack : public ShopTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(ShopBack, BackGoesToTheStoredScene) {
    if (GetParam().stored) world.settings().SetString(Utility::LAST_STATE, *GetParam().stored);
    Open(Utility::SHOP);
    log.Clear();
    Tap(Find("Back"));
    EXPECT_EQ(activeScene(), GetParam().lands);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(log.Count("PublisherSdk ShowInterstitial"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShopBack,
    ::testing::Values(BackCase{"nothing_stored", std::nullopt, Utility::MAIN_MENU},
                      BackCase{"main_menu", Utility::MAIN_MENU, Utility::MAIN_MENU},
                      BackCase{"level_selection", Utility::LEVEL_SELECTION,
                               Utility::LEVEL_SELECTION},
                      BackCase{"results", Utility::TASK_COMPLETE, Utility::TASK_COMPLETE}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShopTest, VideoOfferOfflineShowsTheNoInternetPanelOnly) {
    world.settings().SetInt(Utility::COIN, 40);
    Open(Utility::SHOP);
    host::SceneObject& offline = Live(shop().nointerconnectionpanelGameobject);
    // The first tap is made while the network is reachable, proving that the panel does not appear
    // on every tap.
    Tap(Find("Buy"));
    EXPECT_FALSE(offline.activeSelf());
    app().reachable = false;
    // Cleared so that an empty log after the offline tap shows that nothing was logged, an advert
    // request included.
    log.Clear();
    Tap(Find("Buy"));
    EXPECT_TRUE(offline.activeSelf());
    EXPECT_EQ(coins(), 40);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(clicks(), 2u);
}

// Each video adds 500: 20 becomes 520, then 1020 in the reopened shop. If the first shop were
// still subscribed and also credited, the second video would give 1520.
TEST_F(ShopTest, RewardedVideoCreditsTheLatestShop) {
    world.settings().SetInt(Utility::COIN, 20);
    Open(Utility::SHOP);
    Tap(Find("Video"));
    EXPECT_EQ(shopCoins(), "520");
    EXPECT_EQ(coins(), 520);
    EXPECT_EQ(clicks(), 0u);
    // Leave and come back: the new shop has subscribed in the old one's place.
    Tap(Find("Back"));
    Open(Utility::SHOP);
    Tap(Find("Video"));
    EXPECT_EQ(shopCoins(), "1020");
    EXPECT_EQ(coins(), 1020);
    // A reward arriving with no shop open credits nothing and touches nothing gone.
    Tap(Find("Back"));
    DeliverNativeMessage(ShopController::key_AddMoney);
    driver.Step();
    EXPECT_EQ(coins(), 1020);
}

TEST_F(ShopTest, RewardedVideoThatIsNotCompletedCreditsNothing) {
    Open(Utility::SHOP);
    const int before = coins();
    // Any message other than the one for adding money has to leave the balance alone.
    DeliverNativeMessage("key_SetPlay1");
    driver.Step();
    EXPECT_EQ(coins(), before);
}

TEST_F(ShopTest, StoredPriceTextReplacesTheLabelEachTimeTheOfferShows) {
    Open(Utility::SHOP);
    host::SceneObject& row = Find("WatchVideo");
    host::Text& label = FindComponent<host::Text>("Price");
    // With no price stored, the label keeps the text authored in the scene.
    EXPECT_EQ(label.text, "免费");
    world.settings().SetString("Currency WatchVideo", "¥6");
    // Hiding and showing the row makes the offer read its price again. The second round, from ¥6
    // to ¥12, would fail if the price were read only once.
    row.SetActive(false);
    row.SetActive(true);
    EXPECT_EQ(label.text, "¥6");
    world.settings().SetString("Currency WatchVideo", "¥12");
    row.SetActive(false);
    row.SetActive(true);
    EXPECT_EQ(label.text, "¥12");
    // A key for another offer changes nothing here.
    world.settings().SetString("Currency RAZOR_2", "¥1");
    row.SetActive(false);
    row.SetActive(true);
    EXPECT_EQ(label.text, "¥12");
}

TEST_F(ShopTest, CompletedPurchaseOfThisOfferCreditsTheShop) {
    world.settings().SetInt(Utility::COIN, 5);
    Open(Utility::SHOP);
    ShopItem& offer = FindComponent<ShopItem>("WatchVideo");
    // A completed purchase is announced by name, and an offer must ignore names other than its
    // own. Only the second call credits: 5 + 500 = 505.
    offer.OnCompletePurchase("RAZOR_2");
    EXPECT_EQ(coins(), 5);
    offer.OnCompletePurchase("WatchVideo");
    EXPECT_EQ(coins(), 505);
    EXPECT_EQ(shopCoins(), "505");
}

}  // namespace

namespace {

// Every coin credit saturates at the largest balance instead of wrapping to a loss.
TEST_F(ShopTest, CreditsAtTheLargestBalanceStayThere) {
    // The largest 32-bit int. Starting 100 below it, a plain addition of 500 would overflow by
    // 400.
    constexpr int kMost = 2147483647;
    world.settings().SetInt(Utility::COIN, kMost - 100);
    Open(Utility::SHOP);
    shop().AddMoney();  // the rewarded video's 500
    EXPECT_EQ(coins(), kMost);
    EXPECT_EQ(shopCoins(), std::to_string(kMost));
    ShopItem offer;
    offer.itemName = "Coins";
    // The worst case for the sum: two largest values added in 32 bits would wrap to -2.
    offer.coinAmount = kMost;
    offer.OnCompletePurchase("Coins");
    EXPECT_EQ(coins(), kMost);
}

}  // namespace
