/*
 * Builds the level-picking screen as a coroutine that gives way between its larger pieces, so the
 * layout is spread over slices. The LevelSelection component is created first, and the viewport,
 * pages, coin text and marker are handed to it as they are made. LevelController supplies the
 * number of levels, while the settings store decides which face and how many lit stars each button
 * starts with. Later pieces rely on earlier ones: the dots and arrows need the scroller, pinning
 * looks objects up by name, and the free-mode dialogs come last to lie over the rest.
 */
#include "content/scenes/LevelSelectionSceneBuilder.h"

#include <algorithm>
#include <string>

#include "content/ui/FirstFrameCall.h"
#include "content/ui/LockedShake.h"
#include "content/ui/PageDots.h"
#include "content/ui/StarRating.h"
#include "content/ui/UiKit.h"
#include "content/ui/UiMotion.h"
#include "content/Palette.h"
#include "core/Utility.h"
#include "host/AnimationController.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/RectMask.h"
#include "host/RectTransform.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "menus/Level.h"
#include "menus/LevelSelection.h"
#include "menus/LevelSelectionScroller.h"
#include "menus/NotEnoughCoin.h"
#include "presentation/LevelForFreeMode.h"

namespace {

using host::Vec2;
using Builder = LevelSelectionSceneBuilder;

// The tile size is shared by the button, its locked cover and the marker, so they match when laid
// over each other. The window size serves the viewport, the strip and each page alike.
const Vec2 kTile{220.0f, 220.0f};
const Vec2 kWindow{Builder::kPageWidth, 640.0f};

// One level's button: the number while open; a cover with the padlock while locked, which
// takes the press so a locked level cannot be started.
void BuildLevelButton(UiKit& ui, const host::SettingsStore& store, host::SceneObject& page,
                      int number, Vec2 position) {
    // The number is the tile's object name, the text on both faces and the tail of the stored
    // unlock key, so a change of format such as zero padding would read different keys.
    const std::string name = std::to_string(number);
    host::Button& button = ui.Button(page, name, "", position, kTile, Palette::kRed);
    host::SceneObject& tile = button.object();
    // Each face brings its own number, so the button's built-in caption is hidden rather than left
    // showing through.
    if (host::SceneObject* caption = tile.FindChild("Caption")) caption->SetActive(false);
    auto& level = tile.AddComponent<Level>();
    button.onClick.Add(&level, &Level::OnClick);

    // Everything an open level shows hangs under this one object, so a single SetActive switches
    // the whole face.
    host::SceneObject& open = UiKit::Stretch(tile, "Open");
    UiKit::Label(open, "Number", name, {0.0f, 26.0f}, {200.0f, 130.0f}, 88, Palette::kWhite);
    // The best the level has earned, lit from the left.
    const int stars = StarRating::Stored(store, number);
    // For i = 0, 1, 2 the stars stand at x = -58, 0, 58, with the middle one 6 units lower. A
    // stored result of 2 lights i = 0 and 1 and leaves the last star dim.
    for (int i = 0; i < StarRating::kMost; ++i)
        ui.Picture(open, "Star" + std::to_string(i + 1), ui.icons().Star(i < stars),
                   {static_cast<float>(i - 1) * 58.0f, i == 1 ? -62.0f : -56.0f}, {56.0f, 56.0f});
    level.unlockObj = &open;

    // The cover has the full tile size and is built after the open face, so it lies over it. It is
    // a child of the tile, and its own button receives the press instead of the Level component's
    // handler.
    host::Image& cover = ui.Panel(tile, "Locked", {0.0f, 0.0f}, kTile,
                                  host::Vec4(0.33f, 0.26f, 0.22f, 0.92f), 36.0f);
    ui.Picture(cover.object(), "Padlock", ui.icons().Padlock(), {0.0f, 18.0f}, {120.0f, 120.0f});
    UiKit::Label(cover.object(), "Number", name, {0.0f, -72.0f}, {200.0f, 56.0f}, 40,
                 Palette::kCardEdge);
    host::Button& blocker = cover.object().AddComponent<host::Button>();
    blocker.targetGraphic = host::Ref<host::Graphic>(&cover);
    // The shake moves the tile's transform, not the cover's, so the locked button moves as one
    // piece.
    auto& shake = cover.object().AddComponent<LockedShake>();
    shake.target = tile.GetComponent<host::RectTransform>();
    blocker.onClick.Add(&shake, &LockedShake::Shake);
    level.lockObj = &cover.object();

    // Built as stored, so a press in the screen's very first frame already meets the right
    // face; the button sets the same again on its first frame.
    const bool unlocked = store.GetInt(Utility::LEVEL_NUMBER + name, 0) != 0;
    // Exactly one of the two faces is active. A level with no stored value reads as 0 and
    // therefore starts locked.
    open.SetActive(unlocked);
    cover.object().SetActive(!unlocked);
}

// Pages stand side by side in the strip: index 0 at x = 0, index 1 at 1500, index 2 at 3000.
// Moving the strip left by one page width therefore brings the next page into the window. The
// index counts from 0, while the object names and level numbers count from 1.
host::SceneObject& BuildPage(UiKit& ui, const host::SettingsStore& store, host::SceneObject& strip,
                             int index, int levelCount) {
    host::SceneObject& page =
        UiKit::Element(strip, "Page" + std::to_string(index + 1),
                       {static_cast<float>(index) * Builder::kPageWidth, 0.0f}, kWindow);
    // The page holds its ten buttons (the last page those left), in level order: the marker
    // finds a level's button by its place on the page.
    for (int i = 0; i < Builder::kLevelsPerPage && index * Builder::kLevelsPerPage + i < levelCount;
         ++i) {
        // Slot 7 gives column 2 and row 1, so it lands at x = 0, y = -150, and on page index 1 it
        // is level 18. The layout assumes two rows of five: with more than ten levels a page, a
        // third row would fall on top of the second, since every row but the first uses y = -150.
        const int column = i % 5;
        const int row = i / 5;
        BuildLevelButton(ui, store, page, index * Builder::kLevelsPerPage + i + 1,
                         {static_cast<float>(column - 2) * 280.0f, row == 0 ? 150.0f : -150.0f});
    }
    return page;
}

// The marker is an empty holder the size of a tile, with the scissors set towards its upper right
// corner. The bob drives the inner picture, which leaves the holder's own position free to be set
// without the two motions overwriting each other.
host::SceneObject& BuildMarker(UiKit& ui, host::SceneObject& canvas) {
    host::SceneObject& marker = UiKit::Element(canvas, "ScissorMarker", {0.0f, 0.0f}, kTile);
    host::Image& scissors =
        ui.Picture(marker, "Scissors", ui.icons().Scissors(), {84.0f, 84.0f}, {140.0f, 140.0f});
    auto& bob = scissors.object().AddComponent<host::AnimationController>();
    UiMotion::Bob(bob, *scissors.object().GetComponent<host::RectTransform>(), 10.0f, 1.2f);
    return marker;
}

// A page a slice.
host::SceneBuild BuildStrip(UiKit& ui, const host::SettingsStore& store, host::SceneObject& canvas,
                            LevelSelection& screen) {
    // With no controller the count is 0, and the screen still gets one empty page. Otherwise the
    // division rounds up: 20 levels make (20 + 9) / 10 = 2 pages and 23 make 3.
    const LevelController* levels = LevelController::instance.get();
    const int levelCount = levels ? levels->LevelCount() : 0;
    const int pages = std::max(1, (levelCount + Builder::kLevelsPerPage - 1) / Builder::kLevelsPerPage);
    host::SceneObject& window = UiKit::Element(canvas, "Viewport", {0.0f, 20.0f}, kWindow);
    // The mask cuts off the neighbouring pages, which would otherwise show on both sides of the
    // window.
    window.AddComponent<host::RectMask>();
    screen.viewport = &window;
    host::SceneObject& strip = UiKit::Element(window, "Pages", {0.0f, 0.0f}, kWindow);
    for (int p = 0; p < pages; ++p) {
        // Giving way before each page keeps the ten buttons of one page as the largest piece of
        // work in this loop. Pages are appended in order, so parentOfLevel[p] is page p.
        co_await host::NextSlice{};
        screen.parentOfLevel.push_back(&BuildPage(ui, store, strip, p, levelCount));
    }

    auto& scroller = canvas.AddComponent<LevelSelectionScroller>();
    scroller.parent = strip.GetComponent<host::RectTransform>();
    scroller.noOfItems = pages;
    // This gap has to equal the spacing BuildPage uses for its pages, or the strip would come to
    // rest between two of them.
    scroller.gapBetweenChilds = Builder::kPageWidth;
    scroller.scrollSpeed = 6000.0f;
    host::Button& left = ui.RoundButton(canvas, "LeftArrow", ui.icons().Chevron(false),
                                        {-850.0f, 20.0f}, 150.0f, Palette::kBlue);
    host::Button& right = ui.RoundButton(canvas, "RightArrow", ui.icons().Chevron(true),
                                         {850.0f, 20.0f}, 150.0f, Palette::kBlue);
    // The arrows capture a Ref and test it at each press, so a press after the scroller has gone
    // does nothing instead of using a dead pointer.
    const host::Ref<LevelSelectionScroller> scrollerRef(&scroller);
    left.onClick.Add(&left, [scrollerRef] {
        if (auto* live = scrollerRef.get()) live->ArrowButtonClicked("Left");
    });
    right.onClick.Add(&right, [scrollerRef] {
        if (auto* live = scrollerRef.get()) live->ArrowButtonClicked("Right");
    });
    scroller.LeftArrow = &left;
    scroller.rightArrow = &right;

    auto& dots = canvas.AddComponent<PageDots>();
    dots.strip = host::Ref<StripScroller>(&scroller);
    dots.lit = Palette::kRed;
    dots.unlit = Palette::kCardEdge;
    // The row is centred whatever the number of pages: two dots stand at x = -25 and 25, three at
    // -50, 0 and 50. Dots are appended in page order.
    for (int p = 0; p < pages; ++p)
        dots.dots.push_back(&ui.Picture(
            canvas, "PageDot" + std::to_string(p + 1), ui.sprites().Disc(),
            {(static_cast<float>(p) - 0.5f * static_cast<float>(pages - 1)) * 50.0f, -325.0f},
            {28.0f, 28.0f}));
}

// Builds the free-mode button and its two dialogs around one LevelForFreeMode component, which
// sits on the button. The component receives the padlock and both dialog roots, and the offer's
// two buttons call straight back into it.
void BuildFreeMode(UiKit& ui, host::SceneObject& canvas) {
    host::Button& button = ui.Button(canvas, "FreeModeButton", "自由模式", {0.0f, -425.0f},
                                     {520.0f, 130.0f}, Palette::kBlue, 60);
    auto& freeMode = button.object().AddComponent<LevelForFreeMode>();
    button.onClick.Add(&freeMode, &LevelForFreeMode::OnClick);
    freeMode.lockObj =
        &ui.Picture(button.object(), "Lock", ui.icons().Padlock(), {215.0f, 34.0f}, {96.0f, 96.0f})
             .object();
    freeMode.LevelSelectionCanvas = &canvas;

    UiKit::Dialog offer = ui.MakeDialog(canvas, "FreeModeOffer", "自由模式", {1000.0f, 600.0f});
    // The level and the price are plain text here and are not passed to the component, so a change
    // to either rule has to be matched by hand in this text and in the unlock button's caption.
    UiKit::Label(offer.card, "Text",
                 "没有时间限制, 随心所欲地打理顾客!\n通过第20关免费解锁, 或现在花费1000金币解锁。",
                 {0.0f, 50.0f}, {860.0f, 200.0f}, 42, Palette::kInkSoft);
    ui.Button(offer.card, "UnlockButton", "1000金币解锁", {-210.0f, -180.0f}, {380.0f, 120.0f},
              Palette::kGold, 48)
        .onClick.Add(&freeMode, &LevelForFreeMode::UnlockNow);
    ui.Button(offer.card, "KeepPlayingButton", "稍后再说", {210.0f, -180.0f}, {380.0f, 120.0f},
              Palette::kBlue, 48)
        .onClick.Add(&freeMode, &LevelForFreeMode::KeepPlaying);
    freeMode.freeModeCanvas = &offer.root;

    UiKit::Dialog broke = ui.MakeDialog(canvas, "NotEnoughCoinPanel", "金币不足", {900.0f, 520.0f});
    UiKit::Label(broke.card, "Text", "去商店看视频就能领取金币!", {0.0f, 40.0f}, {760.0f, 80.0f},
                 44, Palette::kInkSoft);
    host::Button& shop = ui.Button(broke.card, "GoShopButton", "去商店", {-190.0f, -140.0f},
                                   {320.0f, 110.0f}, Palette::kGold);
    auto& notEnough = shop.object().AddComponent<NotEnoughCoin>();
    shop.onClick.Add(&notEnough, &NotEnoughCoin::ShopButtonClicked);
    // Closing needs no handler of its own: the click just hides the dialog's root.
    UiKit::ShowOnClick(ui.Button(broke.card, "CloseButton", "关闭", {190.0f, -140.0f},
                                 {320.0f, 110.0f}, Palette::kBlue),
                       broke.root, false);
    freeMode.notEnoughCoinPanel = &broke.root;
}

}  // namespace

// The coroutine keeps references to the scene and the world across its suspensions, so both must
// outlive the build. The UiKit lives in the coroutine's frame and can be lent to the nested strip
// build.
host::SceneBuild LevelSelectionSceneBuilder::Build(host::Scene& scene, host::World& world) {
    UiKit ui(world);
    host::SceneObject& canvas = UiKit::Canvas(scene, "LevelSelectionCanvas");
    ui.Backdrop(canvas);
    auto& screen = canvas.AddComponent<LevelSelection>();

    ui.BackButton(canvas).onClick.Add(&screen, &LevelSelection::BackButtonClicked);
    UiKit::Label(canvas, "Title", "选择关卡", {0.0f, 455.0f}, {700.0f, 100.0f}, 72,
                 Palette::kInk);
    screen.totalCoinText = &ui.CoinPill(canvas, "CoinTotal", {470.0f, 455.0f});
    ui.Button(canvas, "ShopButton", "商店", {790.0f, 455.0f}, {240.0f, 104.0f}, Palette::kGold,
              48)
        .onClick.Add(&screen, &LevelSelection::ShopButtonClicked);

    // The nested build is awaited to its end, so every page exists before the marker is made and
    // the marker is drawn over the tiles.
    co_await BuildStrip(ui, world.settings(), canvas, screen);
    co_await host::NextSlice{};
    screen.scissorImage = &BuildMarker(ui, canvas);
    const host::Ref<LevelSelection> screenRef(&screen);
    // The marker's placing is handed to FirstFrameCall instead of being run during the build, and
    // the call is skipped if the screen no longer exists by then.
    canvas.AddComponent<FirstFrameCall>([screenRef] {
        if (auto* live = screenRef.get()) live->SetScissorAnim();
    });
    // Objects are found by name, so these strings must match the names given above and in
    // BuildStrip, and pinning has to follow the building of all five.
    UiKit::Pin(canvas, {{"BackButton", UiKit::kTopLeft},
                        {"CoinTotal", UiKit::kTopRight},
                        {"ShopButton", UiKit::kTopRight},
                        {"LeftArrow", UiKit::kLeft},
                        {"RightArrow", UiKit::kRight}});
    co_await host::NextSlice{};
    BuildFreeMode(ui, canvas);
}
