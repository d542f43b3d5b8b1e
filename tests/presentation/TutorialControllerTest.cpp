#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "core/GameManager.h"
#include "host/AnimationController.h"
#include "host/Button.h"
#include "host/Canvas.h"
#include "host/Image.h"
#include "host/Interface.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "presentation/TutorialController.h"

namespace {

using host::Vec2;

constexpr int kToolButtons = 10;
// Where nothing but the overlay's backdrop is.
constexpr Vec2 kEmptySpot{1800, 1000};

// Calls the tutorial the way the other parts of the game do when the player acts.
void AdvanceTutorial() {
    if (TutorialController* tutorial = TutorialController::instance.get())
        tutorial->TaskTutorials();
}

// The gameplay screen passes a tap on the task card on only at these steps.
void TaskCardTapped() {
    TutorialController* tutorial = TutorialController::instance.get();
    if (!tutorial) return;
    const int step = tutorial->tutorialstep;
    if (step == 1 || step == 11 || step == 12) tutorial->TaskTutorials();
}

host::RectTransform& Rect(host::SceneObject& parent, const std::string& name, Vec2 anchor,
                          Vec2 position, Vec2 size) {
    host::SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<host::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

host::Button& ButtonAt(host::SceneObject& parent, const std::string& name, Vec2 pixels,
                       void (*onClick)()) {
    host::SceneObject& o = Rect(parent, name, {0, 0}, pixels, {120, 80}).object();
    o.AddComponent<host::Image>();
    auto& button = o.AddComponent<host::Button>();
    button.onClick.Add(&o, onClick);
    return button;
}

// The gameplay screen with its left panel and task card, the tool bar, the Done button, and
// the tutorial overlay (switched off until the camera approach ends). The tool bar lies above
// the overlay, which keeps it from the player by switching its buttons off.
class TutorialTest : public PresentationFixture {
protected:
    // Where the screen puts the card in its panel.
    static inline const Vec2 kCardHome{-40.0f, 12.0f};

    TutorialTest() {
        world.RegisterScene("GamePlay", [this](host::Scene& scene, host::World&) { Build(scene); });
    }

    void Build(host::Scene& scene) {
        host::SceneObject& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<host::Canvas>();
        host::SceneObject& left = Rect(canvas, "LeftPanel", {0, 0}, {1166, 540}, {10, 10}).object();
        host::SceneObject& card =
            Rect(left, "TaskCard", {0.5f, 0.5f}, kCardHome, {160, 80}).object();
        card.AddComponent<host::Image>();
        card.AddComponent<host::Button>().onClick.Add(&card, TaskCardTapped);
        host::Button& done = ButtonAt(canvas, "Done", {1800, 60}, [] {});
        // A task starts with Done switched off until a tool first touches the beard.
        done.interactable = false;
        scene.CreateRoot("GameManager").AddComponent<GameManager>().doneButton = &done;

        host::SceneObject& panel = Rect(canvas, "TutorialPanel", {0, 0}, {0, 0}, {0, 0}).object();
        auto& full = *panel.GetComponent<host::RectTransform>();
        full.anchorMax = {1, 1};
        full.pivot = {0, 0};
        panel.AddComponent<host::Image>();
        auto& tutorial = panel.AddComponent<TutorialController>();
        panel.SetActive(false);

        host::SceneObject& hand = Rect(panel, "Hand", {0, 0}, {1700, 900}, {50, 50}).object();
        hand.SetActive(false);
        auto& handAnimator = hand.AddComponent<host::AnimationController>();
        handAnimator.AddParameter("tutorialStep", host::AnimationController::ParameterType::Int);
        host::SceneObject& text = Rect(panel, "Text", {0.5f, 0.5f}, {0, 0}, {100, 100}).object();
        text.AddComponent<host::Text>();

        tutorial.gamePalyButtons.resize(6);
        tutorial.gamePalyButtons[0] = &card;
        // The razor's button shown while the bar is switched off; pressing it picks the razor.
        host::SceneObject& pickUp =
            ButtonAt(panel, "PickUpTool", {1500, 200}, AdvanceTutorial).object();
        pickUp.SetActive(false);
        tutorial.gamePalyButtons[1] = &pickUp;
        for (size_t i : {4u, 5u}) {
            host::SceneObject& hint =
                Rect(panel, "Hint " + std::to_string(i), {0, 0}, {400, 700}, {60, 60}).object();
            hint.SetActive(false);
            tutorial.gamePalyButtons[i] = &hint;
        }

        host::SceneObject& bar = canvas.CreateChild("ToolBar");
        for (int i = 0; i < kToolButtons; ++i) {
            // A tool-bar press selects its tool, then tells the tutorial.
            host::Button& b =
                ButtonAt(bar, "Tool " + std::to_string(i),
                         {100.0f + 150.0f * static_cast<float>(i), 60}, AdvanceTutorial);
            tutorial.buttons.push_back(&b);
        }
        tutorial.handImage = &hand;
        tutorial.handAnimator = &handAnimator;
        tutorial.leftPanel = &left;
        tutorial.tutorialText = text.GetComponent<host::Text>();
    }

    // Opens the gameplay scene of a level and ends the camera approach: the gameplay screen
    // then shows the tutorial panel.
    void Start(int level) {
        PlayLevel(level, {TaskType::BeardCut});
        world.LoadSceneNow("GamePlay");
        driver.Step();
        ASSERT_FALSE(TutorialController::instance);
        Find("TutorialPanel").SetActive(true);
        driver.Step();
        ASSERT_TRUE(TutorialController::instance);
    }

    // Also finds objects that are switched off; a part the scene lacks ends the test run.
    host::SceneObject& Find(const std::string& name) const {
        host::SceneObject* o = world.activeScene() ? world.activeScene()->Find(name) : nullptr;
        if (!o) {
            ADD_FAILURE() << "no object " << name;
            std::abort();
        }
        return *o;
    }
    template <class T>
    T& Part(const std::string& name) const {
        T* c = Find(name).GetComponent<T>();
        if (!c) {
            ADD_FAILURE() << "no such part on " << name;
            std::abort();
        }
        return *c;
    }
    int Step() const { return Part<TutorialController>("TutorialPanel").tutorialstep; }
    int Hand() const { return Part<host::AnimationController>("Hand").GetInteger("tutorialStep"); }
    std::string Said() const { return Part<host::Text>("Text").text; }
    host::RectTransform& TextRect() const { return Part<host::RectTransform>("Text"); }
    host::Image& Backdrop() const { return Part<host::Image>("TutorialPanel"); }
    host::Button& Tool(int i) const { return Part<host::Button>("Tool " + std::to_string(i)); }
    std::vector<bool> Interactable() const {
        std::vector<bool> out;
        for (int i = 0; i < kToolButtons; ++i) out.push_back(Tool(i).interactable);
        return out;
    }
    static std::vector<bool> AllBut(int off, bool on = true) {
        std::vector<bool> out(kToolButtons, on);
        if (off >= 0) out[static_cast<size_t>(off)] = !on;
        return out;
    }
    bool Shown(const std::string& name) const { return Find(name).activeSelf(); }
    bool BackdropCatchesTouches() {
        return world.Get<host::Interface>().Raycast(kEmptySpot) == &Backdrop();
    }
    // A tool's first contact with the beard.
    void EnableDone() { Part<host::Button>("Done").interactable = true; }

    void Tap(host::SceneObject& object) {
        driver.Tap(object.GetComponent<host::RectTransform>()->screenRect().center());
        driver.Step(2);
    }
    void TapCard() { Tap(Find("TaskCard")); }

    void ExpectText(Vec2 anchor, Vec2 position, const std::string& text) const {
        EXPECT_EQ(TextRect().anchorMin, anchor);
        EXPECT_EQ(TextRect().anchorMax, anchor);
        EXPECT_EQ(TextRect().anchoredPosition, position);
        EXPECT_EQ(Said(), text);
    }
    void ExpectCardInLeftPanel() const {
        host::SceneObject& card = Find("TaskCard");
        EXPECT_EQ(card.parent(), &Find("LeftPanel"));
        EXPECT_EQ(card.GetComponent<host::RectTransform>()->anchoredPosition, kCardHome)
            << "back where the screen put it";
    }
};

TEST_F(TutorialTest, FirstLevelPathFromTheTaskCardToTheClosingReminder) {
    Start(1);
    // 0: the task card is lifted into the overlay, beneath its other elements.
    host::SceneObject& card = Find("TaskCard");
    EXPECT_EQ(card.parent(), &Find("TutorialPanel"));
    EXPECT_EQ(card.siblingIndex(), 0u);
    EXPECT_EQ(card.GetComponent<host::RectTransform>()->anchoredPosition, Vec2(-6.37866f, -27));
    EXPECT_TRUE(Shown("Hand"));
    EXPECT_EQ(Hand(), 0);
    ExpectText({0, 0.5f}, {841, 0}, "点击你的任务");
    EXPECT_EQ(Step(), 11);
    EXPECT_TRUE(BackdropCatchesTouches());

    // 11: the card, above the backdrop, takes the tap.
    TapCard();
    EXPECT_EQ(Hand(), 11);
    ExpectText({0, 0.5f}, {841, 0}, "好的!拿到它!");
    EXPECT_EQ(Step(), 1);

    // 1: the card goes back; the player may now swipe the face, but not use the tool bar.
    const host::ColorBlock before = Tool(9).colors;
    TapCard();
    ExpectCardInLeftPanel();
    ExpectText({0.5f, 0.5f}, {3, 185}, "滑动以旋转脸部");
    EXPECT_EQ(Hand(), 1);
    EXPECT_FALSE(BackdropCatchesTouches());
    EXPECT_TRUE(Backdrop().isActiveAndEnabled());
    EXPECT_EQ(Interactable(), AllBut(-1, false));
    const host::ColorBlock& after = Tool(9).colors;
    EXPECT_EQ(after.disabledColor, host::Vec4(1, 1, 1, 1));
    EXPECT_EQ(after.normalColor, before.normalColor);
    EXPECT_EQ(after.highlightedColor, before.highlightedColor);
    EXPECT_EQ(after.pressedColor, before.pressedColor);
    EXPECT_EQ(after.selectedColor, before.selectedColor);
    EXPECT_EQ(after.colorMultiplier, before.colorMultiplier);
    EXPECT_EQ(after.fadeDuration, before.fadeDuration);
    EXPECT_EQ(Step(), 2);
    // A tap on the card now is not passed on, and the switched-off bar takes no press.
    TapCard();
    Tap(Find("Tool 0"));
    EXPECT_EQ(Step(), 2);

    // 2: the face has been turned far enough.
    AdvanceTutorial();
    ExpectText({0.5f, 0.5f}, {3, -268}, "拿上你的工具");
    EXPECT_TRUE(BackdropCatchesTouches());
    EXPECT_EQ(Hand(), 2);
    EXPECT_TRUE(Shown("PickUpTool"));
    EXPECT_EQ(Step(), 3);

    // 3: the razor's button in the overlay is pressed.
    Tap(Find("PickUpTool"));
    EXPECT_EQ(Interactable(), AllBut(-1, false));
    ExpectText({0.5f, 0.5f}, {-374, -180}, "拖动剃刀刮胡子");
    EXPECT_FALSE(Shown("PickUpTool"));
    EXPECT_FALSE(BackdropCatchesTouches());
    EXPECT_EQ(Hand(), 3);
    EXPECT_EQ(Step(), 4);

    // 4: a tool released before it touched the beard keeps the tutorial here.
    Tool(2).interactable = true;
    AdvanceTutorial();
    ExpectText({0.5f, 0.5f}, {110, -356}, "双击剃刀翻转");
    EXPECT_EQ(Hand(), 3);
    EXPECT_EQ(Interactable(), AllBut(-1, false));
    EXPECT_EQ(Step(), 4);
    // The first contact enabled Done; the next release moves on.
    EnableDone();
    AdvanceTutorial();
    EXPECT_EQ(Hand(), 4);
    EXPECT_EQ(Step(), 5);

    // 5: the razor was flipped with a double tap.
    AdvanceTutorial();
    EXPECT_EQ(Said(), "");
    EXPECT_FALSE(Backdrop().isActiveAndEnabled());
    EXPECT_EQ(world.Get<host::Interface>().Raycast(kEmptySpot), nullptr);
    EXPECT_EQ(Hand(), 5);
    EXPECT_FALSE(Tool(0).interactable);
    EXPECT_EQ(Step(), 6);
    // Step 6 has no handler.
    AdvanceTutorial();
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(Hand(), 5);

    // The closing reminder comes six seconds later...
    driver.RunSeconds(5.9f);
    EXPECT_EQ(Said(), "");
    driver.RunSeconds(0.2f);
    EXPECT_EQ(Said(), "在时间到之前完成任务");
    EXPECT_EQ(TextRect().anchoredPosition, Vec2(0, 1));
    EXPECT_EQ(Hand(), 6);
    EXPECT_TRUE(Shown("Hand"));
    EXPECT_TRUE(Backdrop().isActiveAndEnabled());
    EXPECT_TRUE(BackdropCatchesTouches());
    EXPECT_EQ(Interactable(), AllBut(-1, false));
    // ...and the panel closes seven seconds after that, leaving the razor's button off.
    driver.RunSeconds(6.8f);
    EXPECT_TRUE(Shown("TutorialPanel"));
    driver.RunSeconds(0.2f);
    EXPECT_FALSE(Shown("TutorialPanel"));
    EXPECT_EQ(Interactable(), AllBut(0));
    // Further triggers find no tutorial.
    EXPECT_FALSE(TutorialController::instance);

    // Nothing is remembered: the next visit runs the tutorial from the start.
    Start(1);
    EXPECT_EQ(Step(), 11);
    EXPECT_EQ(Said(), "点击你的任务");
}

TEST_F(TutorialTest, FifthLevelPathFindsTheToolWithTheArrow) {
    Start(5);
    EXPECT_EQ(Step(), 11);
    TapCard();
    EXPECT_EQ(Said(), "好的!拿到它!");
    EXPECT_EQ(Step(), 12);

    // 12: the card goes back and the arrow is pointed out.
    TapCard();
    EXPECT_EQ(Hand(), 12);
    ExpectCardInLeftPanel();
    EXPECT_TRUE(Shown("Hint 4"));
    ExpectText({0.5f, 0.5f}, {3, -268}, "点击箭头搜索这个任务的完美工具");
    EXPECT_EQ(Step(), 13);

    // 13: the tool bar came to rest on page 3.
    AdvanceTutorial();
    ExpectText({0.5f, 0.5f}, {3, -268}, "拿上你的工具");
    EXPECT_FALSE(Shown("Hint 4"));
    EXPECT_TRUE(Shown("Hint 5"));
    EXPECT_EQ(Hand(), 13);
    EXPECT_EQ(Step(), 14);

    // 14: the found tool's button is pressed; the tutorial is over.
    Tap(Find("Tool 3"));
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Interactable(), AllBut(3));
    EXPECT_FALSE(Shown("TutorialPanel"));
    EXPECT_EQ(Step(), 15);
    EXPECT_FALSE(TutorialController::instance);
}

TEST_F(TutorialTest, ToolBarPressWhileWaitingForTheCardActsLikeTheCardTap) {
    Start(1);
    ASSERT_EQ(Step(), 11);
    Tap(Find("Tool 6"));
    EXPECT_EQ(Said(), "好的!拿到它!");
    EXPECT_EQ(Hand(), 11);
    EXPECT_EQ(Step(), 1);
    // The card is still lifted, as after a tap on it; the next tap on it moves on.
    EXPECT_EQ(Find("TaskCard").parent(), &Find("TutorialPanel"));
    TapCard();
    ExpectCardInLeftPanel();
    EXPECT_EQ(Step(), 2);
}

TEST_F(TutorialTest, TimeUpClosingThePanelEndsTheReminder) {
    Start(1);
    // Through the handlers 11, 1, 2, 3, 4 and 5.
    for (int i = 0; i < 6; ++i) {
        if (Step() == 4) EnableDone();
        AdvanceTutorial();
    }
    ASSERT_EQ(Step(), 6);
    // The timer switches the panel off when time runs out.
    Find("TutorialPanel").SetActive(false);
    EXPECT_FALSE(TutorialController::instance);
    driver.RunSeconds(14.0f);
    // Neither the reminder nor the closing step ran: the bar stays as step 5 left it.
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Hand(), 5);
    EXPECT_EQ(Interactable(), AllBut(-1, false));
}

}  // namespace
