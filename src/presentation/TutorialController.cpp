/*
 * Walks the player through the tutorial one instruction at a time. TaskTutorials runs the handler
 * for the current `tutorialstep`, and the handler shows its instruction and sets the number for
 * the next call. The first frame runs step 0, which moves on to 11; the card tap then leads to 1
 * through 5 or, on level 5, to 12 through 14. Step 5 hands over to the timed EndTutorial routine,
 * while step 14 closes the overlay at once. The handlers share one text, hand, backdrop and tool
 * bar, so some rely on what an earlier one left set.
 */
#include "presentation/TutorialController.h"

#include "core/GameManager.h"
#include "host/AnimationController.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/Texts.h"
#include "host/World.h"
#include "levels/LevelController.h"

namespace {

const host::Vec2 kLeftMiddle{0.0f, 0.5f};
const host::Vec2 kCentre{0.5f, 0.5f};
// Where the task card sits inside the overlay.
const host::Vec2 kCardInOverlay{-6.37866f, -27.0f};

// Overlay elements.
constexpr size_t kTaskCard = 0;
constexpr size_t kPickUpTool = 1;
constexpr size_t kPressArrow = 4;
constexpr size_t kPickFoundTool = 5;
// Tool-bar buttons.
constexpr size_t kFirstLevelTool = 0;
constexpr size_t kFifthLevelTool = 3;
constexpr size_t kAlwaysLooksEnabled = 9;

void PlaceRect(host::SceneObject& object, host::Vec2 position) {
    if (auto* rect = object.GetComponent<host::RectTransform>()) rect->anchoredPosition = position;
}

}  // namespace

void TutorialController::OnCreate() {
    instance = this;
}

void TutorialController::OnEnable() {
    instance = this;
}

void TutorialController::OnDisable() {
    // Another controller may have become `instance` since; clearing it regardless would drop that
    // one.
    if (instance.get() == this) instance.reset();
}

void TutorialController::OnFirstFrame() {
    tutorialstep = 0;
    TaskTutorials();
}

void TutorialController::TaskTutorials() {
    // The last handlers leave the number at 6 or 15, which have no case, so further calls do
    // nothing.
    switch (tutorialstep) {
        case 0:
            AskForTaskCard();
            break;
        case 11:
            TaskCardTapped();
            break;
        case 1:
            AskForSwipe();
            break;
        case 2:
            AskForTool();
            break;
        case 3:
            AskForShave();
            break;
        case 4:
            AskForFlip();
            break;
        case 5:
            FlipDone();
            break;
        case 12:
            AskForArrow();
            break;
        case 13:
            AskForFoundTool();
            break;
        case 14:
            FoundToolPicked();
            break;
        default:
            break;
    }
}

void TutorialController::AskForTaskCard() {
    LiftTaskCard();
    ShowHand();
    Hand(0);
    tutorialstep = 11;
    PlaceText(kLeftMiddle, {841.0f, 0.0f});
    Say("点击你的任务");
}

void TutorialController::TaskCardTapped() {
    ShowHand();
    Hand(11);
    const LevelController* levels = LevelController::instance.get();
    const bool fifthLevel =
        levels && levels->currentLevelObjective && levels->currentLevelObjective->levelNumber == 5;
    // Level 5 goes on to 12, where the tool must first be found. Any other level goes to 1, and so
    // does a missing level controller or objective.
    tutorialstep = fifthLevel ? 12 : 1;
    Say("好的!拿到它!");
}

void TutorialController::AskForSwipe() {
    ReturnTaskCard();
    tutorialstep += 1;
    PlaceText(kCentre, {3.0f, 185.0f});
    Say("滑动以旋转脸部");
    Hand(1);
    // The swipe has to get past the backdrop to turn the face; AskForTool makes the backdrop catch
    // touches again.
    BackdropCatchesTouches(false);
    AllButtons(false);
    // This button stays looking enabled while the bar is switched off.
    if (kAlwaysLooksEnabled < buttons.size())
        if (host::Button* b = buttons[kAlwaysLooksEnabled].get())
            b->colors.disabledColor = host::Vec4(1.0f, 1.0f, 1.0f, 1.0f);
}

void TutorialController::AskForTool() {
    MoveText({3.0f, -268.0f});
    Say("拿上你的工具");
    BackdropCatchesTouches(true);
    Hand(2);
    ShowElement(kPickUpTool, true);
    tutorialstep += 1;
}

void TutorialController::AskForShave() {
    AllButtons(false);
    MoveText({-374.0f, -180.0f});
    Say("拖动剃刀刮胡子");
    ShowElement(kPickUpTool, false);
    BackdropCatchesTouches(false);
    Hand(3);
    tutorialstep += 1;
}

void TutorialController::AskForFlip() {
    MoveText({110.0f, -356.0f});
    Say("双击剃刀翻转");
    // Only a stroke that touched the beard (and so enabled Done) counts as having shaved.
    const GameManager* manager = GameManager::instance.get();
    // While Done is not enabled the step stays at 4, so the next TaskTutorials call runs this
    // handler again. A missing manager or button counts as not enabled. The text and the button
    // lock apply either way.
    const host::Button* done = manager ? manager->doneButton.get() : nullptr;
    if (done && done->interactable) {
        Hand(4);
        tutorialstep += 1;
    }
    AllButtons(false);
}

void TutorialController::FlipDone() {
    Say("");
    // Only the image goes; the overlay object stays active because EndTutorial still needs it.
    BackdropDrawn(false);
    Hand(5);
    ButtonInteractable(kFirstLevelTool, false);
    tutorialstep += 1;
    StartRoutine(EndTutorial());
}

void TutorialController::AskForArrow() {
    Hand(12);
    ReturnTaskCard();
    ShowElement(kPressArrow, true);
    PlaceText(kCentre, {3.0f, -268.0f});
    Say("点击箭头搜索这个任务的完美工具");
    tutorialstep += 1;
}

void TutorialController::AskForFoundTool() {
    PlaceText(kCentre, {3.0f, -268.0f});
    Say("拿上你的工具");
    ShowElement(kPressArrow, false);
    ShowElement(kPickFoundTool, true);
    Hand(13);
    tutorialstep += 1;
}

void TutorialController::FoundToolPicked() {
    Say("");
    AllButtons(true);
    // Has to follow AllButtons(true), which would switch this button back on.
    ButtonInteractable(kFifthLevelTool, false);
    Close();
    tutorialstep += 1;
}

// Leaves the player alone for 6 seconds, shows the time reminder for 7, then frees the tool bar
// except its first tool and closes, about 13 seconds after FlipDone.
host::Routine TutorialController::EndTutorial() {
    co_await host::WaitSeconds{6.0f};
    AllButtons(false);
    Hand(6);
    ShowHand();
    AllButtons(false);
    // MoveText keeps the anchors, so this offset is measured from the centre anchor that
    // AskForSwipe set.
    MoveText({0.0f, 1.0f});
    Say("在时间到之前完成任务");
    BackdropDrawn(true);
    BackdropCatchesTouches(true);
    co_await host::WaitSeconds{7.0f};
    AllButtons(true);
    ButtonInteractable(kFirstLevelTool, false);
    Close();
}

// Takes the step being served, not the next one: AskForSwipe sends 1 although it has already
// raised `tutorialstep` to 2.
void TutorialController::Hand(int step) {
    if (host::AnimationController* hand = handAnimator.get())
        hand->SetInteger("tutorialStep", step);
}

void TutorialController::BackdropCatchesTouches(bool on) {
    if (auto* backdrop = object().GetComponent<host::Image>()) backdrop->raycastTarget = on;
}

void TutorialController::BackdropDrawn(bool on) {
    if (auto* backdrop = object().GetComponent<host::Image>()) backdrop->SetEnabled(on);
}

void TutorialController::AllButtons(bool interactable) {
    for (const auto& ref : buttons)
        if (host::Button* b = ref.get()) b->interactable = interactable;
}

void TutorialController::ButtonInteractable(size_t index, bool interactable) {
    if (index < buttons.size())
        if (host::Button* b = buttons[index].get()) b->interactable = interactable;
}

void TutorialController::ShowElement(size_t index, bool active) {
    if (index < gamePalyButtons.size())
        if (host::SceneObject* element = gamePalyButtons[index].get()) element->SetActive(active);
}

void TutorialController::ShowHand() {
    if (host::SceneObject* hand = handImage.get()) hand->SetActive(true);
}

// The home position is saved only when the card comes from another parent. On a second lift it
// already sits in the overlay, and saving then would record kCardInOverlay as its home.
void TutorialController::LiftTaskCard() {
    if (kTaskCard >= gamePalyButtons.size()) return;
    host::SceneObject* card = gamePalyButtons[kTaskCard].get();
    if (!card) return;
    // First child: above the backdrop, beneath the rest of the overlay.
    // It goes back where the screen put it, whatever the screen's shape.
    if (card->parent() != &object())
        if (auto* rect = card->GetComponent<host::RectTransform>()) cardHome_ = rect->anchoredPosition;
    card->SetParent(&object());
    card->SetSiblingIndex(0);
    PlaceRect(*card, kCardInOverlay);
}

void TutorialController::ReturnTaskCard() {
    if (kTaskCard >= gamePalyButtons.size()) return;
    host::SceneObject* card = gamePalyButtons[kTaskCard].get();
    if (!card) return;
    // A card that was never lifted stays put; otherwise `cardHome_`, still zero, would move it.
    if (card->parent() != &object()) return;
    if (host::SceneObject* panel = leftPanel.get()) card->SetParent(panel);
    PlaceRect(*card, cardHome_);
}

void TutorialController::PlaceText(host::Vec2 anchor, host::Vec2 position) {
    if (host::Text* text = tutorialText.get())
        if (auto* rect = text->object().GetComponent<host::RectTransform>()) {
            // Equal anchors pin the text to one point of its parent, and the position is an offset
            // from there: {841, 0} with kLeftMiddle lies 841 units right of the middle of the left
            // edge.
            rect->anchorMin = anchor;
            rect->anchorMax = anchor;
            rect->anchoredPosition = position;
        }
}

void TutorialController::MoveText(host::Vec2 position) {
    if (host::Text* text = tutorialText.get()) PlaceRect(text->object(), position);
}

void TutorialController::Say(const std::string& line) {
    // The Chinese line is the lookup key; the player sees what host::Texts returns for it.
    if (host::Text* text = tutorialText.get()) text->text = world().Get<host::Texts>()(line);
}

void TutorialController::Close() {
    object().SetActive(false);
}
