/*
 * Builds the menu screens and one gameplay screen as object trees in code, so a test can walk
 * between them by pressing real buttons. RegisterAll gives the world one builder per scene name,
 * and a builder fills the scene passed to it. The builders with screen logic start with a canvas,
 * add the components that hold that logic, then create the child elements and point the
 * components' fields and button events at them. Object names matter: tests and some of the wiring
 * look elements up by them.
 */
#include "support/MenuScenes.h"

#include <memory>

#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/AnimationController.h"
#include "host/RectMask.h"
#include "host/Sprite.h"
#include "menus/Level.h"
#include "menus/LevelSelection.h"
#include "menus/LevelSelectionScroller.h"
#include "menus/MainMenu.h"
#include "menus/NotEnoughCoin.h"
#include "menus/ShopController.h"
#include "menus/ShopItem.h"
#include "support/MenuFixture.h"

namespace menu_scenes {
namespace {

std::shared_ptr<host::Sprite> NamedSprite(const char* name) {
    auto s = std::make_shared<host::Sprite>();
    s->name = name;
    return s;
}

}  // namespace

// The main-menu scene: its buttons wired to the menu as the authored scene wires them, the
// settings panel's animation controller, the hidden quit confirmation and title art.
void BuildMainMenu(host::Scene& scene, host::World&) {
    host::SceneObject& canvas = MenuFixture::MakeCanvas(scene);
    auto& menu = canvas.AddComponent<MainMenu>();
    auto& anim = canvas.CreateChild("SettingsPanel").AddComponent<host::AnimationController>();
    anim.AddParameter("isOpen", host::AnimationController::ParameterType::Int);
    menu.anim = &anim;
    // Order counts in both lists: the "on" sprite is at index 0 and the "off" sprite at index 1.
    menu.soundSprite = {NamedSprite("sound on"), NamedSprite("sound off")};
    menu.musicSprite = {NamedSprite("music on"), NamedSprite("music off")};
    // One row per plain button: its name, its offset from the middle of the canvas and the menu
    // method it calls. The loop below turns each row into a button, so a new one needs only a row
    // here.
    const struct {
        const char* name;
        host::Vec2 at;
        void (MainMenu::*handler)();
    } buttons[] = {
        {"Play", {0, 300}, &MainMenu::PlayButtonClicked},
        {"Shop", {0, 150}, &MainMenu::ShopButtonClicked},
        {"Setting", {-800, 450}, &MainMenu::SettingButtonClicked},
        {"Rate", {-800, 300}, &MainMenu::RateButtonClicked},
        {"MoreGames", {-800, 150}, &MainMenu::MoreGamesButtonClicked},
        {"Sound", {-800, 0}, &MainMenu::SoundButtonClicked},
        {"Music", {-800, -150}, &MainMenu::MusicButtonClicked},
    };
    for (const auto& b : buttons)
        MenuFixture::MakeButton(canvas, b.name, b.at).onClick.Add(&menu, b.handler);
    // These lookups go by name and are dereferenced at once, so they must follow the loop and
    // match the names in its table.
    menu.soundButton = canvas.FindChild("Sound")->GetComponent<host::Button>();
    menu.musicButton = canvas.FindChild("Music")->GetComponent<host::Button>();

    // The confirmation covers 1920 by 1080 units, and Yes and No are its children. Their positions
    // count from its middle, and switching the parent off hides both with it.
    host::SceneObject& quit = MenuFixture::Element(canvas, "QuitCanvas", {0, 0}, {1920, 1080});
    quit.AddComponent<host::Image>();
    MenuFixture::MakeButton(quit, "Yes", {-200, -200})
        .onClick.Add(&menu, &MainMenu::YesButtonClicked);
    MenuFixture::MakeButton(quit, "No", {200, -200}).onClick.Add(&menu, &MainMenu::NoButtonClicked);
    quit.SetActive(false);
    menu.quitCanvas = &quit;
    host::SceneObject& title = canvas.CreateChild("TitleArt");
    title.SetActive(false);
    menu.titleArt = &title;
    // A root of the scene rather than a child of the canvas, so the canvas being switched on or
    // off does not affect it.
    host::SceneObject& events = scene.CreateRoot("EventSystem");
    events.SetActive(false);
    menu.eventSystem = &events;
}

// The level-selection scene: a window onto a strip of four pages of ten level buttons, the
// arrows, the coin total, the shop and back buttons, and the furthest-level marker.
void BuildLevelSelection(host::Scene& scene, host::World&) {
    host::SceneObject& canvas = MenuFixture::MakeCanvas(scene);
    auto& screen = canvas.AddComponent<LevelSelection>();
    screen.totalCoinText = &MenuFixture::MakeText(canvas, "Coins", {700, 450});
    // The window is exactly one page wide and masks its contents, so of the strip inside it only
    // the page lined up with the window shows.
    host::SceneObject& window = MenuFixture::Element(canvas, "Viewport", {0, 0}, {kPageWidth, 700});
    window.AddComponent<host::RectMask>();
    screen.viewport = &window;
    host::SceneObject& strip = MenuFixture::Element(window, "Pages", {0, 0}, {kPageWidth, 700});
    for (int page = 0; page < 4; ++page) {
        // Pages sit side by side from the strip's middle: page 0 at x 0, page 2 at x 3200. Moving
        // the strip left by 3200 therefore brings page 2 into the window.
        host::SceneObject& p = MenuFixture::Element(strip, "Page" + std::to_string(page),
                                                    {page * kPageWidth, 0}, {kPageWidth, 700});
        screen.parentOfLevel.emplace_back(&p);
        for (int i = 0; i < 10; ++i) {
            // Numbers run on across pages and start at 1: the fourth button (i = 3) of page 2 is 2
            // * 10 + 3 + 1 = 24. The number is also the button's object name.
            const int number = page * 10 + i + 1;
            // Two rows of five, 300 units apart. For i = 7 the column is 2, giving x = -600 + 600
            // = 0, and the second row gives y = -150.
            const host::Vec2 at{-600.0f + 300.0f * static_cast<float>(i % 5),
                                i < 5 ? 150.0f : -150.0f};
            host::Button& button =
                MenuFixture::MakeButton(p, std::to_string(number), at, {200, 200});
            auto& level = button.object().AddComponent<Level>();
            level.lockObj = &button.object().CreateChild("Lock");
            level.unlockObj = &button.object().CreateChild("Unlock");
            button.onClick.Add(&level, &Level::OnClick);
        }
    }
    auto& scroller = canvas.AddComponent<LevelSelectionScroller>();
    scroller.parent = strip.GetComponent<host::RectTransform>();
    // Must agree with the page loop above: four pages, each one page width from the next.
    scroller.noOfItems = 4;
    scroller.gapBetweenChilds = kPageWidth;
    scroller.scrollSpeed = 2 * kPageWidth;  // half a second a page
    host::Button& left = MenuFixture::MakeButton(canvas, "Left", {-880, 0}, {100, 200});
    host::Button& right = MenuFixture::MakeButton(canvas, "Right", {880, 0}, {100, 200});
    // ArrowButtonClicked takes the side as a string, so a lambda supplies it. The capture refers
    // to the component, which belongs to the canvas object and not to this function, so it stays
    // valid after the builder returns.
    left.onClick.Add(&scroller, [&scroller] { scroller.ArrowButtonClicked("Left"); });
    right.onClick.Add(&scroller, [&scroller] { scroller.ArrowButtonClicked("Right"); });
    scroller.LeftArrow = &left;
    scroller.rightArrow = &right;
    MenuFixture::MakeButton(canvas, "Shop", {-700, 450})
        .onClick.Add(&screen, &LevelSelection::ShopButtonClicked);
    MenuFixture::MakeButton(canvas, "Back", {-880, 450})
        .onClick.Add(&screen, &LevelSelection::BackButtonClicked);
    screen.scissorImage = &MenuFixture::MakeImage(canvas, "Scissor", {300, 300}, {50, 50}).object();
}

void BuildShop(host::Scene& scene, host::World&) {
    host::SceneObject& canvas = MenuFixture::MakeCanvas(scene);
    auto& shop = canvas.AddComponent<ShopController>();
    shop.totalCoinText = &MenuFixture::MakeText(canvas, "Coins", {700, 450});
    host::SceneObject& row = MenuFixture::Element(canvas, "WatchVideo", {0, 100}, {1200, 200});
    // The offer's component sits on the row itself, and the row's Buy button calls it. The
    // separate Video button further down goes to the shop controller instead, so the two presses
    // take different paths.
    auto& offer = row.AddComponent<ShopItem>();
    offer.itemName = "WatchVideo";
    offer.coinAmount = 500;
    host::Text& price = MenuFixture::MakeText(row, "Price", {-300, 0});
    price.text = "免费";
    offer.currencyText = &price;
    MenuFixture::MakeButton(row, "Buy", {300, 0}).onClick.Add(&offer, &ShopItem::Buy);
    MenuFixture::MakeButton(canvas, "Video", {0, -150})
        .onClick.Add(&shop, &ShopController::AddTotalCoin);
    MenuFixture::MakeButton(canvas, "Back", {-880, 450})
        .onClick.Add(&shop, &ShopController::BackButtonClicked);
    host::SceneObject& offline = MenuFixture::Element(canvas, "NoInternet", {0, -400}, {600, 100});
    offline.SetActive(false);
    shop.nointerconnectionpanelGameobject = &offline;
}

void BuildGameplay(host::Scene& scene, host::World&) {
    host::SceneObject& canvas = MenuFixture::MakeCanvas(scene);
    // The manager has its own root object, apart from the canvas, and reaches the interface only
    // through the fields set below.
    auto& game = scene.CreateRoot("GameManager").AddComponent<GameManager>();
    game.totalCoinText = &MenuFixture::MakeText(canvas, "GameCoins", {700, 450});
    host::SceneObject& popUps = MenuFixture::Element(canvas, "PopUps", {0, 0}, {1920, 1080});
    game.popUpParent = &popUps;
    host::SceneObject& popUp = MenuFixture::Element(popUps, "RazorPopUp", {0, 0}, {1000, 600});
    popUp.AddComponent<host::Image>();
    auto& item = popUp.AddComponent<ShopItem>();
    // The pop-up sells one tool for coins; the price comes from the shared constant, so tests can
    // compute balances from the same number.
    item.itemName = "RAZOR_2";
    item.coinAmount = kRazorPrice;
    item.buyUsingCoin = true;
    // Same table pattern as in the main menu, but the handlers belong to the pop-up's item. The
    // two shop buttons differ only in position and in which handler they reach.
    const struct {
        const char* name;
        host::Vec2 at;
        void (ShopItem::*handler)();
    } buttons[] = {
        {"BuyTool", {0, -150}, &ShopItem::Buy},
        {"Close", {400, 250}, &ShopItem::CloseButtonClicked},
        {"ToShop", {-300, -250}, &ShopItem::ShopButtonClicked},
        {"ToShopInGame", {300, -250}, &ShopItem::ShopButtonClickedFromGamePlay},
    };
    for (const auto& b : buttons)
        MenuFixture::MakeButton(popUp, b.name, b.at).onClick.Add(&item, b.handler);
    host::SceneObject& notEnough = MenuFixture::Element(popUp, "NotEnough", {0, 100}, {600, 200});
    notEnough.AddComponent<host::Image>();
    // The panel carries its own component for its shop button, while the item keeps a reference to
    // the panel as a whole.
    auto& toShop = notEnough.AddComponent<NotEnoughCoin>();
    MenuFixture::MakeButton(notEnough, "NotEnoughShop", {0, 0})
        .onClick.Add(&toShop, &NotEnoughCoin::ShopButtonClicked);
    item.notEnoughCoinPanel = &notEnough;
}

void RegisterAll(host::World& world) {
    world.RegisterScene(Utility::MAIN_MENU, BuildMainMenu);
    world.RegisterScene(Utility::LEVEL_SELECTION, BuildLevelSelection);
    world.RegisterScene(Utility::SHOP, BuildShop);
    world.RegisterScene(kGameplay, BuildGameplay);
    // These screens need only to be loadable, so they share one builder that creates a single root
    // object and no behaviour.
    for (const std::string& name :
         {Utility::LEVEL_TASK, Utility::TASK_COMPLETE, Utility::ANIMATION})
        world.RegisterScene(name, [](host::Scene& s, host::World&) { s.CreateRoot("Screen"); });
}

}  // namespace menu_scenes
