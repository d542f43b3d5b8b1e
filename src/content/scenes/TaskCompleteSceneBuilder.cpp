/*
 * Builds the results screen in slices and wires it to one TaskComplete component on the canvas.
 * That component is created first; each helper then makes its widgets and stores pointers to them
 * in it, with texts blank or at zero until it fills them. Some parts depend on earlier ones: the
 * coin icon from BuildFigures is both the start of the flying coin and the spot for the coin
 * burst, and the flourish needs the status text. The order of the calls in Build therefore
 * matters.
 */
#include "content/scenes/TaskCompleteSceneBuilder.h"

#include "content/ui/CanvasFollowsWorld.h"
#include "content/ui/ResultsFlourish.h"
#include "content/ui/ShowOnlyWithPicture.h"
#include "content/ui/StarRating.h"
#include "content/ui/UiBurst.h"
#include "content/ui/UiKit.h"
#include "content/Palette.h"
#include "core/TaskType.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/RectTransform.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/TaskComplete.h"

namespace {

using host::Vec2;
using Align = host::Text::Alignment;

// Shared by the captions of the accuracy, time and coins rows, which step down by 95 each, so the
// three stay in one column.
constexpr float kLabelX = 250.0f;

void BuildPictures(UiKit& ui, host::SceneObject& canvas, TaskComplete& results) {
    // The frame is 40 wider and 41 taller than the 852 by 479 picture, which leaves a border of
    // about 20 all round. The layers don't take part in raycasts, so they can't catch clicks.
    ui.Panel(canvas, "SnapshotFrame", {-430.0f, 40.0f}, {892.0f, 520.0f}, Palette::kWoodDark,
             24.0f)
        .raycastTarget = false;
    ui.Panel(canvas, "SnapshotBack", {-430.0f, 40.0f}, {852.0f, 479.0f}, Palette::kWallStripe,
             8.0f)
        .raycastTarget = false;
    host::SceneObject& snapshot =
        UiKit::Element(canvas, "Snapshot", {-430.0f, 40.0f}, {852.0f, 479.0f});
    // No picture is set here. The image has the place and size of the back panel, which is there
    // behind it while the slot is empty.
    auto& shot = snapshot.AddComponent<host::Image>();
    shot.raycastTarget = false;
    snapshot.AddComponent<ShowOnlyWithPicture>();
    results.screenShotImage = &shot;

    const struct {
        const char* name;
        const char* caption;
        float x;
    } frames[] = {{"Customer", "顾客", 360.0f}, {"Goal", "目标", 660.0f}};
    // The name does three jobs: it names the card and the picture, and it picks the field of the
    // results. "Goal" goes to taskImage and every other name to taskDefaultFaceImage, so a third
    // frame would overwrite the customer's slot unless the choice is extended.
    for (const auto& f : frames) {
        host::SceneObject& card =
            ui.Card(canvas, std::string(f.name) + "Card", {f.x, 190.0f}, {260.0f, 310.0f}).object();
        host::Image& picture = ui.Picture(card, f.name, nullptr, {0.0f, 25.0f}, {220.0f, 220.0f});
        picture.object().AddComponent<ShowOnlyWithPicture>();
        UiKit::Label(card, "Caption", f.caption, {0.0f, -118.0f}, {220.0f, 56.0f}, 40,
                     Palette::kInkSoft);
        (std::string(f.name) == "Goal" ? results.taskImage : results.taskDefaultFaceImage) =
            &picture;
    }
    // The faces are indexed by the value of the task type. Only these three entries are filled; a
    // new task type needs its own entry here and room in defaultFace.
    for (const TaskType t : {TaskType::BeardCut, TaskType::BeardWash, TaskType::HairCut})
        results.defaultFace[static_cast<size_t>(t)] = ui.faces().Customer(t);
}

// Returns the coin icon of the coins row, where the flying coin sets off.
host::RectTransform& BuildFigures(UiKit& ui, host::SceneObject& canvas, TaskComplete& results) {
    UiKit::Label(canvas, "AccuracyLabel", "准确度", {kLabelX, -10.0f}, {200.0f, 64.0f}, 44,
                 Palette::kInk, Align::MiddleLeft);
    ui.Panel(canvas, "AccuracyBack", {570.0f, -10.0f}, {400.0f, 52.0f}, Palette::kCardEdge, 26.0f)
        .raycastTarget = false;
    // The bar is 16 smaller than its back in both directions, which leaves a rim of 8. Each corner
    // radius is half the height (18 of 36, 26 of 52), so the ends are round.
    host::Image& bar = ui.Panel(canvas, "AccuracyBar", {570.0f, -10.0f}, {384.0f, 36.0f},
                                Palette::kGreen, 18.0f);
    bar.raycastTarget = false;
    // A filled image draws only the given fraction of itself, here from the left edge, so at 0 the
    // bar is empty although its rectangle has full width.
    bar.type = host::Image::Type::Filled;
    bar.fillMethod = host::Image::FillMethod::Horizontal;
    bar.fillOrigin = host::Image::FillOrigin::Left;
    bar.SetFillAmount(0.0f);
    results.accuracyImage = &bar;
    results.accuracyText = &UiKit::Label(canvas, "AccuracyText", "00 %", {850.0f, -10.0f},
                                         {160.0f, 64.0f}, 44, Palette::kInk);

    UiKit::Label(canvas, "TimeLabel", "用时", {kLabelX, -105.0f}, {200.0f, 64.0f}, 44,
                 Palette::kInk, Align::MiddleLeft);
    results.timeTaken = &UiKit::Label(canvas, "TimeTaken", "00:00", {560.0f, -105.0f},
                                      {300.0f, 70.0f}, 56, Palette::kInk);

    // This is the caption at the left of the coins row; the amount goes to coinEarned further
    // down.
    results.coinearnedButtonText =
        &UiKit::Label(canvas, "CoinsLabel", "获得金币", {kLabelX, -200.0f}, {220.0f, 64.0f}, 44,
                      Palette::kInk, Align::MiddleLeft);
    host::Image& coin =
        ui.Picture(canvas, "CoinsIcon", ui.icons().Coin(), {500.0f, -200.0f}, {80.0f, 80.0f});
    host::Text& plus = UiKit::Label(canvas, "CoinsWon", "+", {560.0f, -200.0f}, {60.0f, 70.0f}, 56,
                                    Palette::kGreen);
    host::Text& minus = UiKit::Label(canvas, "CoinsLost", "-", {560.0f, -200.0f}, {60.0f, 70.0f},
                                     56, Palette::kRed);
    // The plus and minus signs share one spot, so they would overlap if both were active. Both
    // start hidden.
    plus.object().SetActive(false);
    minus.object().SetActive(false);
    results.coinEarnedObj = &plus.object();
    results.coinlooseAnimation = &minus.object();
    results.coinEarned = &UiKit::Label(canvas, "CoinsEarned", "0", {660.0f, -200.0f},
                                       {180.0f, 70.0f}, 56, Palette::kGold, Align::MiddleLeft);
    // The caller keeps this reference across later slices, so the icon must not be destroyed while
    // the scene is being built.
    return *coin.object().GetComponent<host::RectTransform>();
}

void BuildCoinFlight(UiKit& ui, host::SceneObject& canvas, TaskComplete& results,
                     host::RectTransform& from, host::RectTransform& to) {
    // Built on its starting mark, so it shows there in the frame it appears, before it
    // first follows its world position.
    host::Image& flying =
        ui.Picture(canvas, "FlyingCoin", ui.icons().Coin(), from.anchoredPosition, {90.0f, 90.0f});
    // The start position can be copied from the coins icon because both are children of the
    // canvas. The landing coin sits inside the pill, so its own anchored position is not in canvas
    // terms and its transform is passed on instead.
    host::SceneObject& icon = flying.object();
    // The local position holds world units from here on, while the place on the canvas comes from
    // the follower. The ends are paired: kCoinStart with the coins icon, kCoinEnd with the coin in
    // the pill.
    icon.SetLocalPosition(TaskCompleteSceneBuilder::kCoinStart);
    auto& follow = icon.AddComponent<CanvasFollowsWorld>();
    follow.worldFrom = Vec2(TaskCompleteSceneBuilder::kCoinStart);
    follow.worldTo = TaskCompleteSceneBuilder::kCoinEnd;
    follow.canvasFrom = &from;
    follow.canvasTo = &to;
    // Hidden only after the follower has all four of its ends, so it is complete whenever the coin
    // is activated.
    icon.SetActive(false);
    results.coinAnimation = &icon;
}

void BuildButtons(UiKit& ui, host::SceneObject& canvas, TaskComplete& results) {
    host::SceneObject& row =
        UiKit::Element(canvas, "DownPanel", {0.0f, -430.0f}, {1600.0f, 140.0f});
    results.downPanel = &row;
    // Buttons 340 wide at steps of 400 leave gaps of 60. The row spans -770 to 770 and so fits the
    // panel's 1600.
    const Vec2 size{340.0f, 124.0f};
    host::Button& menu =
        ui.Button(row, "MenuButton", "菜单", {-600.0f, 0.0f}, size, Palette::kCard);
    host::Button& replay =
        ui.Button(row, "ReplayButton", "重玩", {-200.0f, 0.0f}, size, Palette::kBlue);
    host::Button& next =
        ui.Button(row, "NextButton", "下一步", {200.0f, 0.0f}, size, Palette::kRed);
    host::Button& shop =
        ui.Button(row, "ShopButton", "商店", {600.0f, 0.0f}, size, Palette::kGold);
    menu.onClick.Add(&results, &TaskComplete::MenuButtonClicked);
    replay.onClick.Add(&results, &TaskComplete::RePlayButtonClicked);
    next.onClick.Add(&results, &TaskComplete::NextButtonClicked);
    shop.onClick.Add(&results, &TaskComplete::ShopButtonClicked);
    // The list holds all four buttons, while nextButton also gives access to the object of Next
    // alone.
    results.downPanelButtons = {&menu, &replay, &next, &shop};
    results.nextButton = &next.object();
}

// Stars over the title, and the layer the celebration throws its confetti and coins on.
void BuildFlourish(UiKit& ui, host::SceneObject& canvas, host::Text& title, Vec2 coinsAt) {
    auto& flourish = canvas.AddComponent<ResultsFlourish>();
    flourish.title = &title;
    flourish.passColour = Palette::kGreen;
    flourish.failColour = Palette::kRed;
    flourish.litStar = ui.icons().Star(true);
    for (int i = 0; i < StarRating::kMost; ++i) {
        // Gives -1, 0 and 1 for the three places, so the stars stand at x = -130, 0 and 130, with
        // the middle one higher and larger. The formula is centred for three stars only; a fourth
        // would land at 260.
        const float side = static_cast<float>(i - 1);
        flourish.stars.push_back(&ui.Picture(canvas, "ResultStar" + std::to_string(i + 1),
                                             ui.icons().Star(false),
                                             {side * 130.0f, i == 1 ? 470.0f : 455.0f},
                                             host::Vec2(i == 1 ? 124.0f : 104.0f)));
    }
    host::SceneObject& layer = UiKit::Stretch(canvas, "Celebration");
    flourish.layer = &layer;
    // The layer carries two components of the same type, so each is reached through its own
    // pointer in the flourish; a lookup by type could not tell them apart. The coins get about 17
    // times the gravity and a quarter of the drag, so they drop fast while the confetti drifts.
    auto& confetti = layer.AddComponent<UiBurst>();
    confetti.gravity = {0.0f, -140.0f};
    confetti.drag = 1.2f;
    flourish.confettiBurst = &confetti;
    auto& coins = layer.AddComponent<UiBurst>();
    coins.gravity = {0.0f, -2400.0f};
    coins.drag = 0.3f;
    flourish.coinBurst = &coins;
    flourish.coin = ui.icons().Coin();
    flourish.confetti = ui.sprites().Rounded({30.0f, 18.0f}, 4.0f);
    flourish.confettiColours = {Palette::kRed, Palette::kBlue, Palette::kGold,
                                Palette::kGreen, Palette::kWhite};
    // A copied position, not a link to the icon: moving the icon later would not move the burst.
    flourish.coinsAt = coinsAt;
}

void BuildCongratulation(UiKit& ui, host::SceneObject& canvas, TaskComplete& results) {
    UiKit::Dialog dialog =
        ui.MakeDialog(canvas, "CongratulationPanel", "恭喜你!", {1100.0f, 640.0f});
    for (int i = 0; i < 3; ++i)
        ui.Picture(dialog.card, "Star" + std::to_string(i + 1), ui.icons().Star(true),
                   {static_cast<float>(i - 1) * 170.0f, i == 1 ? 110.0f : 80.0f}, {150.0f, 150.0f});
    // The number of levels is written into the text, so it has to be edited by hand if that number
    // changes.
    UiKit::Label(dialog.card, "Text", "你已完成全部40个关卡,\n成为真正的理发大师!", {0.0f, -70.0f},
                 {960.0f, 150.0f}, 52, Palette::kInk);
    ui.Button(dialog.card, "OkButton", "好的", {0.0f, -220.0f}, {320.0f, 110.0f}, Palette::kRed)
        .onClick.Add(&results, &TaskComplete::OkButtonClicked);
    // The root is handed over, so the panel is shown or hidden as a whole.
    results.congratulationPanel = &dialog.root;
}

}  // namespace

host::SceneBuild TaskCompleteSceneBuilder::Build(host::Scene& scene, host::World& world) {
    UiKit ui(world);
    host::SceneObject& canvas = UiKit::Canvas(scene, "TaskCompleteCanvas");
    ui.Backdrop(canvas);
    auto& results = canvas.AddComponent<TaskComplete>();

    results.levelNoText = &UiKit::Label(canvas, "LevelText", "", {-700.0f, 470.0f},
                                        {440.0f, 90.0f}, 56, Palette::kInk);
    results.taskStatusText = &UiKit::Label(canvas, "StatusText", "", {0.0f, 355.0f},
                                           {900.0f, 100.0f}, 80, Palette::kInk);
    host::Text& total = ui.CoinPill(canvas, "CoinTotal", {760.0f, 470.0f});
    // Pinning goes by object name, so the level text and the coin pill must both exist by now.
    UiKit::Pin(canvas, {{"CoinTotal", UiKit::kTopRight}, {"LevelText", UiKit::kTopLeft}});
    results.totalCoinText = &total;

    co_await host::NextSlice{};
    BuildPictures(ui, canvas, results);
    co_await host::NextSlice{};
    host::RectTransform& coinsIcon = BuildFigures(ui, canvas, results);
    co_await host::NextSlice{};
    BuildButtons(ui, canvas, results);
    // The coin lands on the balance's own coin.
    host::SceneObject* pill = canvas.FindChild("CoinTotal");
    // Both lookups may fail. Without the pill, its coin or the coin's transform, no flying coin is
    // built and coinAnimation keeps its default, so users of that field must allow for it.
    host::SceneObject* pillCoin = pill ? pill->FindChild("Coin") : nullptr;
    if (auto* landing = pillCoin ? pillCoin->GetComponent<host::RectTransform>() : nullptr)
        BuildCoinFlight(ui, canvas, results, coinsIcon, *landing);
    co_await host::NextSlice{};
    // Reads the status text stored before the first pause and the coins icon's position, so it
    // can't move ahead of BuildFigures.
    BuildFlourish(ui, canvas, *results.taskStatusText, coinsIcon.anchoredPosition);
    co_await host::NextSlice{};
    BuildCongratulation(ui, canvas, results);
}
