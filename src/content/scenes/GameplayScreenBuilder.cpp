#include "content/scenes/GameplayScreenBuilder.h"

#include <algorithm>
#include <string>

#include "content/look/MaterialLibrary.h"
#include "content/scenes/ToolTable.h"
#include "content/ui/ShowWhile.h"
#include "content/ui/TaskMeter.h"
#include "content/ui/UiMotion.h"
#include "content/ui/TranslatedTexts.h"
#include "content/ui/UiKit.h"
#include "content/Palette.h"
#include "content/ui/UiTexts.h"
#include "core/TaskScoring.h"
#include "core/GameManager.h"
#include "host/AnimationController.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/RectMask.h"
#include "host/RectTransform.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/Template.h"
#include "host/Text.h"
#include "host/World.h"
#include "host/Texts.h"
#include "levels/GamePlay.h"
#include "levels/TaskPanel.h"
#include "levels/Timer.h"
#include "menus/NotEnoughCoin.h"
#include "menus/ScrollController.h"
#include "menus/ShopItem.h"
#include "presentation/TutorialController.h"
#include "presentation/TutorialFreeMode.h"
#include "tools/ToolDetails.h"

namespace {

using Tool = Utility::Tool;
using Test = host::AnimationController::Condition::Test;

constexpr float kButtonSize = 150.0f;
constexpr float kButtonGap = 170.0f;
// Buttons the strip shows at once.
constexpr int kVisibleButtons = 5;

}  // namespace

const std::vector<GameplayScreenBuilder::Price>& GameplayScreenBuilder::Prices() {
    static const std::vector<Price> prices = {
        {Tool::RAZOR_2, 300}, {Tool::RAZOR_3, 600}, {Tool::TRIMMER_2, 400}, {Tool::TRIMMER_3, 800},
        {Tool::SCISSOR, 500}, {Tool::TOWEL, 200},   {Tool::PERFUME, 250},
    };
    return prices;
}

GameplayScreenBuilder::GameplayScreenBuilder(host::Scene& scene, host::World& world,
                                             const GameplaySceneRow& row, GameManager& manager,
                                             GamePlay& gamePlay)
    : scene_(scene), world_(world), row_(row), manager_(manager), gamePlay_(gamePlay) {}

host::SceneBuild GameplayScreenBuilder::Build(Result& result) {
    UiKit kit(world_);
    host::SceneObject& canvas = UiKit::Canvas(scene_, "GameplayCanvas", 10);

    // The in-play panel is shown when the approach ends.
    host::SceneObject& panel = UiKit::Stretch(canvas, "GamePlayPanel");
    panel.SetActive(false);
    gamePlay_.gamePlayPanel = &panel;
    BuildTopBar(kit, canvas, panel);
    co_await BuildToolBar(kit, panel, result);
    co_await host::NextSlice{};

    if (row_.kind == GameplaySceneRow::Kind::FreeMode) {
        BuildFreeModeExits(kit, panel, result);
    } else {
        BuildDone(kit, panel);
        BuildMeter(kit, panel);
    }

    // Only a bar with the dye brush has dyes to choose.
    if (std::find(row_.toolBar.begin(), row_.toolBar.end(), Tool::COLORTOOL) != row_.toolBar.end())
        BuildColorPanel(kit, canvas, result);
    gamePlay_.colorChoosePanel = result.colorPanel;
    co_await host::NextSlice{};
    BuildPause(kit, canvas);
    BuildTimeUp(kit, canvas);
    if (row_.kind == GameplaySceneRow::Kind::FreeMode) BuildFreeModeExplanation(kit, canvas);
    co_await host::NextSlice{};
    BuildTutorial(kit, canvas, result);
    co_await host::NextSlice{};
    BuildPopUps(kit, canvas);
    co_await host::NextSlice{};

    // While the camera comes in, the player learns that a tap hurries it.
    host::Image& skip =
        kit.Panel(canvas, "SkipHint", {0.0f, -440.0f}, {600.0f, 96.0f}, Palette::kShade, 48.0f);
    skip.raycastTarget = false;
    UiKit::Label(skip.object(), "Text", std::string(UiTexts::kTapToSkip), {0.0f, 0.0f},
                 {560.0f, 80.0f}, 48, Palette::kWhite);
    UiKit::Pin(skip.object(), UiKit::kBottom);
    skip.object().SetActive(false);
    UiMotion::Pulse(skip.object().AddComponent<host::AnimationController>(), skip.object(), 0.08f,
                    1.2f);
    const host::Ref<GameManager> manager(&manager_);
    canvas.AddComponent<ShowWhile>(&skip.object(), [manager] {
        return manager && manager->isDollyCameraMoving;
    });

    // The wash finishes with a short celebration before the task ends.
    host::SceneObject& finished = UiKit::Stretch(canvas, "TaskCompleteBanner");
    auto& banner = finished.AddComponent<host::AnimationController>();
    banner.AddParameter("TaskComplete", host::AnimationController::ParameterType::Bool);
    banner.AddState("Idle");
    host::Text& cheer =
        UiKit::Label(finished, "Cheer", "", {0.0f, 200.0f}, {900.0f, 160.0f}, 96, Palette::kGold);
    banner.AddState("Cheer", 0.5f,
                    [&cheer, line = world_.Get<host::Texts>()("太棒了!")](float) { cheer.text = line; });
    banner.AddTransition("Idle", "Cheer", {{"TaskComplete", Test::IsTrue, 0}});
    result.taskAnimator = &banner;
}

void GameplayScreenBuilder::BuildTopBar(UiKit& kit, host::SceneObject& canvas,
                                        host::SceneObject& panel) {
    // The level caption and the goal picture on the left; the card is always shown so the
    // player can study the goal during the approach.
    // Nothing is written straight on the room: the wall behind the top of the screen is light
    // or dark by the screen's shape, so the level's caption heads the goal card and the clock
    // and meter share one plate.
    leftPanel_ = &UiKit::Element(canvas, "LeftPanel", {-760.0f, 280.0f}, {360.0f, 480.0f});
    host::Image& card = kit.Card(*leftPanel_, "TaskPanel", {0.0f, 0.0f}, {320.0f, 440.0f});
    taskCard_ = &card.object();
    auto& picture =
        UiKit::Element(*taskCard_, "TaskImage", {0.0f, -26.0f}, {304.0f, 304.0f})
            .AddComponent<host::Image>();
    picture.preserveAspect = true;
    gamePlay_.taskImage = &picture;
    auto& tap = taskCard_->AddComponent<host::Button>();
    tap.onClick.Add(&gamePlay_, &GamePlay::TaskPanelClicked);
    auto& relay = taskCard_->AddComponent<TaskPanel>();
    relay.gamePlayScript = &gamePlay_;
    // Zooming in doubles the card; each animation tells the screen when it has ended.
    auto& zoom = taskCard_->AddComponent<host::AnimationController>();
    zoom.AddParameter("ZoomAmount", host::AnimationController::ParameterType::Int);
    host::SceneObject* cardObject = taskCard_;
    auto scale = [cardObject](float from, float to) {
        return [cardObject, from, to](float t) {
            const float s = from + (to - from) * t;
            cardObject->SetLocalScale({s, s, 1.0f});
        };
    };
    zoom.AddState("Normal");
    zoom.AddState("ZoomIn", 0.3f, scale(1.0f, 1.8f)).onEnd = [&relay] {
        relay.TaskPanelAnimComplete();
    };
    zoom.AddState("ZoomOut", 0.3f, scale(1.8f, 1.0f)).onEnd = [&relay] {
        relay.TaskPanelAnimComplete();
    };
    zoom.AddTransition("Normal", "ZoomIn", {{"ZoomAmount", Test::Equals, 1}});
    zoom.AddTransition("ZoomOut", "ZoomIn", {{"ZoomAmount", Test::Equals, 1}});
    zoom.AddTransition("ZoomIn", "ZoomOut", {{"ZoomAmount", Test::Equals, 0}});
    gamePlay_.taskPanel = &zoom;
    gamePlay_.levelNoText = &UiKit::Label(*taskCard_, "LevelText", "", {0.0f, 168.0f},
                                          {300.0f, 70.0f}, 48, Palette::kInk);
    host::SceneObject& overlay = UiKit::Stretch(canvas, "TaskPanelOverlay");
    overlay.SetActive(false);
    gamePlay_.taskPanelOverlay = &overlay;

    // Clock, coins and pause along the top of the play panel.
    // One plate under the clock and, in a scored task, the meter below it: a plate of its
    // own for each would cost a draw call each.
    const bool scored = row_.kind != GameplaySceneRow::Kind::FreeMode;
    const host::Vec4 plate = Palette::kWoodDark * host::Vec4(1.0f, 1.0f, 1.0f, 0.88f);
    // The plate ends well short of the coins and the coins of the pause button; the plate
    // keeps to the middle and the coins to the right, so a wider screen only widens the gaps.
    kit.Panel(panel, "HudPlate", scored ? host::Vec2(-20.0f, 428.0f) : host::Vec2(0.0f, 470.0f),
              scored ? host::Vec2(900.0f, 190.0f) : host::Vec2(260.0f, 96.0f), plate, 48.0f)
        .raycastTarget = false;
    host::Text& clock =
        UiKit::Label(panel, "TimerText", "", {0.0f, 470.0f}, {300.0f, 100.0f}, 72, Palette::kCard);
    auto& timer = panel.AddComponent<Timer>();
    timer.timerText = &clock;
    gamePlay_.timeScript = &timer;
    manager_.totalCoinText = &kit.CoinPill(panel, "CoinPill", {640.0f, 470.0f});
    kit.RoundButton(panel, "PauseButton", kit.icons().Gear(), {875.0f, 470.0f}, 110.0f,
                    Palette::kBlue)
        .onClick.Add(&gamePlay_, &GamePlay::PauseButtonClicked);
    // The bar keeps to the top edge and its ends to the corners on every screen's shape; the
    // room a tablet has over the reference screen goes to the customer in the middle.
    UiKit::Pin(canvas, {{"LeftPanel", UiKit::kTopLeft}});
    UiKit::Pin(panel, {{"HudPlate", UiKit::kTop},
                       {"TimerText", UiKit::kTop},
                       {"CoinPill", UiKit::kTopRight},
                       {"PauseButton", UiKit::kTopRight}});
}

host::SceneBuild GameplayScreenBuilder::BuildToolBar(UiKit& kit, host::SceneObject& panel,
                                                     Result& result) {
    const float width = kButtonGap * static_cast<float>(kVisibleButtons);
    kit.Panel(panel, "ToolBarBack", {0.0f, -430.0f}, {width + 280.0f, 200.0f}, Palette::kCardEdge,
              48.0f);
    host::SceneObject& window = UiKit::Element(panel, "ToolBar", {0.0f, -430.0f}, {width, 190.0f});
    window.AddComponent<host::RectMask>();
    host::SceneObject& strip =
        UiKit::Element(window, "ToolStrip", {0.0f, 0.0f}, {width, kButtonSize});
    auto& stripRect = *strip.GetComponent<host::RectTransform>();

    const float first = -0.5f * width + 0.5f * kButtonGap;
    for (size_t i = 0; i < row_.toolBar.size(); ++i) {
        // Each tool's picture is painted the first time a bar shows it.
        co_await host::NextSlice{};
        const Tool tool = row_.toolBar[i];
        const std::string name = Utility::ToolName(tool);
        host::Button& button = kit.PictureButton(
            strip, name == "TOWEL" ? name : name + "_Button", ToolTable::Icon(kit.icons(), tool),
            {first + kButtonGap * static_cast<float>(i), 0.0f}, {kButtonSize, kButtonSize});
        host::Image& badge = kit.Picture(button.object(), "Lock", kit.icons().Padlock(),
                                         {45.0f, -45.0f}, {60.0f, 60.0f});
        auto& details = button.object().AddComponent<ToolDetails>();
        details.toolName = tool;
        details.lockObj = &badge.object();
        button.onClick.Add(&details, &ToolDetails::OnClick);
        manager_.alltoolButton.push_back(&button);
        result.toolButtons.push_back(&button.object());
    }

    auto& scroll = window.AddComponent<ScrollController>();
    toolBarScroll_ = &scroll;
    // One slot per arrow press, in about a sixth of a second.
    scroll.scrollSpeed = 6.0f * kButtonGap;
    scroll.parent = &stripRect;
    scroll.noOfItems = static_cast<int>(row_.toolBar.size()) - kVisibleButtons + 1;
    scroll.gapBetweenChilds = kButtonGap;
    host::Button& left =
        kit.RoundButton(panel, "LeftArrow", kit.icons().Chevron(false),
                        {-0.5f * width - 80.0f, -430.0f}, 100.0f, Palette::kBlue);
    host::Button& right =
        kit.RoundButton(panel, "RightArrow", kit.icons().Chevron(true),
                        {0.5f * width + 80.0f, -430.0f}, 100.0f, Palette::kBlue);
    left.onClick.Add(&scroll, [&scroll] { scroll.ArrowButtonClicked("Left"); });
    right.onClick.Add(&scroll, [&scroll] { scroll.ArrowButtonClicked("Right"); });
    scroll.LeftArrow = &left;
    scroll.rightArrow = &right;
    UiKit::Pin(panel, {{"ToolBarBack", UiKit::kBottom},
                       {"ToolBar", UiKit::kBottom},
                       {"LeftArrow", UiKit::kBottom},
                       {"RightArrow", UiKit::kBottom}});
}

void GameplayScreenBuilder::BuildDone(UiKit& kit, host::SceneObject& panel) {
    host::Button& done = kit.Button(panel, "DoneButton", "完成", {760.0f, -330.0f},
                                    {240.0f, 120.0f}, Palette::kGreen);
    UiKit::Pin(done.object(), UiKit::kBottomRight);
    done.onClick.Add(&gamePlay_, &GamePlay::CompleteTask);
    manager_.doneButton = &done;
}

void GameplayScreenBuilder::BuildMeter(UiKit& kit, host::SceneObject& panel) {
    const host::Vec2 at{0.0f, 385.0f};
    const host::Vec2 size{500.0f, 40.0f};
    // Both texts before the bar's pictures, so they are drawn together.
    UiKit::Label(panel, "MeterCaption", std::string(UiTexts::kMeterCaption),
                 at + host::Vec2(-size.x * 0.5f - 100.0f, 0.0f), {180.0f, 60.0f}, 40,
                 Palette::kCard);
    host::Text& percent =
        UiKit::Label(panel, "MeterText", "0%", at + host::Vec2(size.x * 0.5f + 80.0f, 0.0f),
                     {140.0f, 60.0f}, 44, Palette::kCard);
    kit.Panel(panel, "MeterBack", at, size + host::Vec2(16.0f), Palette::kInk, 28.0f)
        .raycastTarget = false;
    host::Image& bar = kit.Panel(panel, "MeterBar", at, size, Palette::kGold, 20.0f);
    bar.raycastTarget = false;
    bar.type = host::Image::Type::Filled;
    bar.fillMethod = host::Image::FillMethod::Horizontal;
    bar.fillOrigin = host::Image::FillOrigin::Left;
    // Where a pass begins.
    kit.Panel(panel, "MeterPassMark", at + host::Vec2(size.x * (TaskScoring::kPassMark - 0.5f), 0.0f),
              {6.0f, size.y + 24.0f}, Palette::kWhite, 3.0f)
        .raycastTarget = false;
    auto& meter = panel.AddComponent<TaskMeter>();
    meter.gamePlay = &gamePlay_;
    meter.bar = &bar;
    meter.below = Palette::kGold;
    meter.passing = Palette::kGreen;
    meter.percent = &percent;
    UiKit::Pin(panel, {{"MeterCaption", UiKit::kTop},
                       {"MeterText", UiKit::kTop},
                       {"MeterBack", UiKit::kTop},
                       {"MeterBar", UiKit::kTop},
                       {"MeterPassMark", UiKit::kTop}});
}

void GameplayScreenBuilder::BuildFreeModeExits(UiKit& kit, host::SceneObject& panel,
                                               Result& result) {
    // Nothing is scored in free mode, so there is no Done: the player submits the look, starts
    // the customer again or leaves.
    result.submitButton = &kit.Button(panel, "SubmitButton", "提交", {760.0f, -330.0f},
                                      {240.0f, 120.0f}, Palette::kGreen);
    result.restartButton = &kit.Button(panel, "FreeModeRestartButton", "重来", {760.0f, -190.0f},
                                       {240.0f, 120.0f}, Palette::kGold);
    result.menuButton = &kit.Button(panel, "FreeModeMenuButton", "主菜单", {760.0f, -50.0f},
                                    {240.0f, 120.0f}, Palette::kRed, 48);
    UiKit::Pin(panel, {{"SubmitButton", UiKit::kBottomRight},
                       {"FreeModeRestartButton", UiKit::kBottomRight},
                       {"FreeModeMenuButton", UiKit::kBottomRight}});
}

void GameplayScreenBuilder::BuildPause(UiKit& kit, host::SceneObject& canvas) {
    UiKit::Dialog pause = kit.MakeDialog(canvas, "PausePanel", "暂停", {760.0f, 620.0f});
    kit.Button(pause.card, "ResumeButton", "继续", {0.0f, 90.0f}, {440.0f, 120.0f},
               Palette::kGreen)
        .onClick.Add(&gamePlay_, &GamePlay::ResumeButtonClicked);
    kit.Button(pause.card, "RestartButton", "重新开始", {0.0f, -50.0f}, {440.0f, 120.0f},
               Palette::kGold)
        .onClick.Add(&gamePlay_, &GamePlay::RestartButtonClicked);
    kit.Button(pause.card, "MenuButton", "主菜单", {0.0f, -190.0f}, {440.0f, 120.0f},
               Palette::kRed)
        .onClick.Add(&gamePlay_, &GamePlay::MenuButtonClicked);
    gamePlay_.pausePanel = &pause.root;
}

void GameplayScreenBuilder::BuildTimeUp(UiKit& kit, host::SceneObject& canvas) {
    UiKit::Dialog timeUp = kit.MakeDialog(canvas, "TimeUpPanel", "时间到!", {760.0f, 460.0f});
    kit.Button(timeUp.card, "TimeUpButton", "查看结果", {0.0f, -60.0f}, {440.0f, 120.0f},
               Palette::kGreen)
        .onClick.Add(&gamePlay_, &GamePlay::CompleteTask);
    auto& anim = timeUp.root.AddComponent<host::AnimationController>();
    anim.AddParameter("TimeUp", host::AnimationController::ParameterType::Bool);
    anim.AddState("Idle");
    host::SceneObject* card = &timeUp.card;
    anim.AddState("Shown", 0.4f, [card](float t) {
        const float s = 0.6f + 0.4f * t;
        card->SetLocalScale({s, s, 1.0f});
    });
    anim.AddTransition("Idle", "Shown", {{"TimeUp", Test::IsTrue, 0}});
    if (Timer* timer = gamePlay_.timeScript.get()) {
        timer->timeUpPanel = &timeUp.root;
        timer->timeUpAnim = &anim;
    }
}

void GameplayScreenBuilder::BuildTutorial(UiKit& kit, host::SceneObject& canvas,
                                          const Result& result) {
    // Only levels 1 and 5 show it; the screen opens it when the approach ends.
    host::SceneObject& overlay = UiKit::Stretch(canvas, "TutorialPanel");
    overlay.SetActive(false);
    gamePlay_.tutorialPanel = &overlay;
    auto& backdrop = overlay.AddComponent<host::Image>();
    backdrop.color = Palette::kShade;
    auto& tutorial = overlay.AddComponent<TutorialController>();
    tutorial.leftPanel = leftPanel_;
    tutorial.tutorialText = &UiKit::Label(overlay, "TutorialText", "", {0.0f, 0.0f},
                                          {900.0f, 140.0f}, 60, Palette::kWhite);
    host::Image& hand =
        kit.Picture(overlay, "Hand", kit.icons().Play(), {0.0f, -200.0f}, {140.0f, 140.0f});
    hand.object().SetActive(false);
    tutorial.handImage = &hand.object();
    auto& handAnim = hand.object().AddComponent<host::AnimationController>();
    handAnim.AddParameter("tutorialStep", host::AnimationController::ParameterType::Int);
    handAnim.AddState("Idle");
    gamePlay_.handAnimator = &handAnim;
    tutorial.handAnimator = &handAnim;

    // Overlay elements by index: 0 the task card, 1 the razor's own button while the bar is
    // off, 4 the arrow hint, 5 the found tool's hint.
    tutorial.gamePalyButtons.assign(6, {});
    tutorial.gamePalyButtons[0] = taskCard_;
    host::Button& razorButton =
        kit.PictureButton(overlay, "TutorialRazorButton", ToolTable::Icon(kit.icons(), Tool::RAZOR_1),
                          {-0.5f * kButtonGap * kVisibleButtons + 0.5f * kButtonGap, -430.0f},
                          {kButtonSize, kButtonSize});
    if (!result.toolButtons.empty()) {
        if (auto* details = result.toolButtons.front()->GetComponent<ToolDetails>())
            razorButton.onClick.Add(details, &ToolDetails::OnClick);
    }
    razorButton.object().SetActive(false);
    tutorial.gamePalyButtons[1] = &razorButton.object();
    // The backdrop keeps catching touches on level 5, so the overlay carries its own copy of
    // the bar's right arrow, and then of the tool the third page brings to the first slot.
    const float width = kButtonGap * static_cast<float>(kVisibleButtons);
    host::Button& arrow =
        kit.RoundButton(overlay, "TutorialArrowButton", kit.icons().Chevron(true),
                        {0.5f * width + 80.0f, -430.0f}, 100.0f, Palette::kBlue);
    if (ScrollController* scroll = toolBarScroll_)
        arrow.onClick.Add(scroll, [scroll] { scroll->ArrowButtonClicked("Right"); });
    arrow.object().SetActive(false);
    tutorial.gamePalyButtons[4] = &arrow.object();
    constexpr size_t kFoundToolSlot = 3;
    if (kFoundToolSlot < row_.toolBar.size() && kFoundToolSlot < result.toolButtons.size()) {
        const std::string found = Utility::ToolName(row_.toolBar[kFoundToolSlot]);
        host::Button& foundButton = kit.PictureButton(
            overlay, "TutorialFoundToolButton", ToolTable::Icon(kit.icons(), row_.toolBar[kFoundToolSlot]),
            {-0.5f * width + 0.5f * kButtonGap, -430.0f}, {kButtonSize, kButtonSize});
        if (auto* details = result.toolButtons[kFoundToolSlot]->GetComponent<ToolDetails>())
            foundButton.onClick.Add(details, &ToolDetails::OnClick);
        foundButton.object().SetActive(false);
        tutorial.gamePalyButtons[5] = &foundButton.object();
    }
    for (const host::Ref<host::Button>& button : manager_.alltoolButton)
        tutorial.buttons.push_back(button);
    // The copies lie over the bar's own buttons, so they keep to the bottom edge with it.
    UiKit::Pin(overlay, {{"TutorialRazorButton", UiKit::kBottom},
                         {"TutorialArrowButton", UiKit::kBottom},
                         {"TutorialFoundToolButton", UiKit::kBottom}});
}

void GameplayScreenBuilder::BuildFreeModeExplanation(UiKit& kit, host::SceneObject& canvas) {
    UiKit::Dialog explain =
        kit.MakeDialog(canvas, "TutorialFreeModePanel", "自由模式", {900.0f, 560.0f});
    UiKit::Label(explain.card, "Explanation", "用任何工具随意造型,完成后点击提交。", {0.0f, 40.0f},
                 {780.0f, 200.0f}, 48, Palette::kInk);
    auto& panel = explain.root.AddComponent<TutorialFreeMode>();
    kit.Button(explain.card, "CloseTutorialButton", "好的", {0.0f, -170.0f}, {360.0f, 120.0f},
               Palette::kGreen)
        .onClick.Add(&panel, &TutorialFreeMode::CloseTutorailpanel);
    gamePlay_.tutorialFreeModePanel = &explain.root;
}

void GameplayScreenBuilder::BuildColorPanel(UiKit& kit, host::SceneObject& canvas, Result& result) {
    UiKit::Dialog chooser =
        kit.MakeDialog(canvas, "ColorChoosePanel", "选择颜色", {900.0f, 420.0f});
    auto& anim = chooser.root.AddComponent<host::AnimationController>();
    anim.AddParameter("ColorPanelClose", host::AnimationController::ParameterType::Trigger);
    anim.AddState("Open");
    anim.AddState("Close", 0.3f);
    anim.AddTransition("Open", "Close", {{"ColorPanelClose", Test::IsTrue, 0}});
    // Each swatch wears its dye's own colour; only the chosen one shows the tick.
    for (int n = 1; n <= content::MaterialLibrary::kDyeCount; ++n) {
        host::Button& swatch =
            kit.RoundButton(chooser.card, "Color" + std::to_string(n), kit.icons().Tick(),
                            {-400.0f + 160.0f * static_cast<float>(n), -20.0f}, 120.0f,
                            content::MaterialLibrary::Dye(n));
        host::SceneObject* tick = swatch.object().FindChild("Icon");
        if (tick) tick->SetActive(n == 1);
        result.colorButtons.push_back(&swatch);
        result.colorTicks.push_back(tick);
    }
    kit.Button(chooser.card, "CloseColorButton", "关闭", {0.0f, -150.0f}, {300.0f, 100.0f},
               Palette::kGrey)
        .onClick.Add(&gamePlay_, &GamePlay::CloseColorPanel);
    result.colorPanel = &chooser.root;
}

void GameplayScreenBuilder::BuildPopUps(UiKit& kit, host::SceneObject& canvas) {
    host::SceneObject& parent = UiKit::Stretch(canvas, "PopUpParent");
    parent.SetActive(false);
    // A pop-up stops the clock; its shade takes every touch around it, so nothing under it
    // (Done, free mode's exits, the tool bar) can leave the paused scene.
    parent.AddComponent<host::Image>().color = Palette::kShade;
    manager_.popUpParent = &parent;
    UiKit::Dialog poor = kit.MakeDialog(canvas, "NotEnoughCoinPanel", "金币不足", {800.0f, 520.0f});
    UiKit::Label(poor.card, "Text", std::string(UiTexts::kNotEnoughCoinInTask), {0.0f, 55.0f},
                 {720.0f, 130.0f}, 40, Palette::kInkSoft);
    auto& notEnough = poor.root.AddComponent<NotEnoughCoin>();
    kit.Button(poor.card, "ShopButton", "商店", {-190.0f, -140.0f}, {320.0f, 120.0f},
               Palette::kGold)
        .onClick.Add(&notEnough, &NotEnoughCoin::ShopButtonClicked);
    // The shop replaces the scene and the task with it; this way the player keeps the task and
    // can close the pop-up beneath.
    UiKit::ShowOnClick(kit.Button(poor.card, "BackToTaskButton", "返回", {190.0f, -140.0f},
                                  {320.0f, 120.0f}, Palette::kBlue),
                       poor.root, false);
    host::SceneObject* poorPanel = &poor.root;

    manager_.allPopUp.assign(Utility::TOOL_COUNT, nullptr);
    for (const Price& price : Prices()) {
        const std::string name = Utility::ToolName(price.tool);
        auto tool = ToolTable::Icon(kit.icons(), price.tool);
        auto coin = kit.icons().Coin();
        auto face = kit.sprites().ButtonFace({400.0f, 120.0f}, 36.0f);
        auto card = kit.sprites().Rounded({760.0f, 600.0f}, 40.0f);
        manager_.allPopUp[static_cast<size_t>(price.tool)] = host::Template::Make(
            name + "_PopUp",
            [name, price, tool, coin, face, card, poorPanel](host::SceneObject& root) {
                auto& rect = root.AddComponent<host::RectTransform>();
                rect.sizeDelta = {760.0f, 600.0f};
                // Made after the canvas, so it translates its own captions.
                root.AddComponent<TranslatedTexts>();
                auto& back = root.AddComponent<host::Image>();
                back.sprite = card;
                back.color = Palette::kCard;
                auto& item = root.AddComponent<ShopItem>();
                item.itemName = name;
                item.coinAmount = price.coins;
                item.buyUsingCoin = true;
                item.notEnoughCoinPanel = poorPanel;
                auto picture = [&root](const std::string& n, std::shared_ptr<host::Sprite> s,
                                       host::Vec2 at, host::Vec2 size) -> host::SceneObject& {
                    host::SceneObject& o = root.CreateChild(n);
                    auto& r = o.AddComponent<host::RectTransform>();
                    r.anchoredPosition = at;
                    r.sizeDelta = size;
                    auto& image = o.AddComponent<host::Image>();
                    image.sprite = std::move(s);
                    image.preserveAspect = true;
                    return o;
                };
                // The tool's name, its picture and in one line what it is good for; then the
                // price, the coin before it and the figures starting clear of the coin.
                UiKit::Label(root, "Title", std::string(UiTexts::ToolTitle(price.tool)),
                             {0.0f, 235.0f}, {680.0f, 80.0f}, 56, Palette::kInk);
                picture("ToolPicture", tool, {0.0f, 110.0f}, {170.0f, 170.0f});
                UiKit::Label(root, "Use", std::string(UiTexts::ToolUse(price.tool)),
                             {0.0f, -5.0f}, {700.0f, 60.0f}, 38, Palette::kInkSoft);
                picture("Coin", coin, {-70.0f, -95.0f}, {64.0f, 64.0f});
                host::Text& priceText =
                    UiKit::Label(root, "Price", std::to_string(price.coins), {60.0f, -95.0f},
                                 {180.0f, 80.0f}, 56, Palette::kInk, host::Text::Alignment::MiddleLeft);
                item.coinText = &priceText;
                // The two faces are alike: colour and caption tell buying from closing.
                auto labelled = [&picture, &face](const std::string& n, const std::string& caption,
                                                  host::Vec2 at, const host::Vec4& colour,
                                                  const host::Vec4& ink) -> host::Button& {
                    host::SceneObject& o = picture(n, face, at, {300.0f, 110.0f});
                    o.GetComponent<host::Image>()->color = colour;
                    UiKit::Label(o, "Caption", caption, {0.0f, 5.0f}, {276.0f, 90.0f}, 48, ink);
                    return o.AddComponent<host::Button>();
                };
                labelled("BuyButton", "购买", {-170.0f, -210.0f}, Palette::kGold, Palette::kInk)
                    .onClick.Add(&item, &ShopItem::Buy);
                labelled("CloseButton", "关闭", {170.0f, -210.0f}, Palette::kBlue,
                         Palette::kWhite)
                    .onClick.Add(&item, &ShopItem::CloseButtonClicked);
            });
    }
}
