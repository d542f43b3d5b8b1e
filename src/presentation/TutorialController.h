#pragma once
// The guided tutorial of levels 1 and 5: a step machine whose `tutorialstep` says which
// handler the next TaskTutorials call runs; other parts call it when the player does what
// the current instruction asks.

#include <cstddef>
#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Object.h"
#include "host/Routine.h"

namespace host {
class AnimationController;
class Button;
class SceneObject;
class Text;
}  // namespace host

class TutorialController : public host::Component {
public:
    // Reads absent while the panel is switched off, so a finished tutorial is no tutorial.
    static inline host::Ref<TutorialController> instance;

    int tutorialstep = 0;
    host::Ref<host::SceneObject> handImage;
    // 0 the task card, 1 shown while the tool should be picked up, 4 while the tool bar's
    // arrow should be pressed, 5 while the found tool should be picked.
    std::vector<host::Ref<host::SceneObject>> gamePalyButtons;
    // The tool bar; 0 and 3 are the tools in hand at the end, 9 must look enabled.
    std::vector<host::Ref<host::Button>> buttons;
    host::Ref<host::AnimationController> handAnimator;
    host::Ref<host::SceneObject> leftPanel;
    host::Ref<host::Text> tutorialText;

    void TaskTutorials();
    host::Routine EndTutorial();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    // The handlers, by the step that runs them.
    void AskForTaskCard();   // 0
    void TaskCardTapped();   // 11
    void AskForSwipe();      // 1
    void AskForTool();       // 2
    void AskForShave();      // 3
    void AskForFlip();       // 4
    void FlipDone();         // 5
    void AskForArrow();      // 12
    void AskForFoundTool();  // 13
    void FoundToolPicked();  // 14

    void Hand(int step);
    void BackdropCatchesTouches(bool on);
    void BackdropDrawn(bool on);
    void AllButtons(bool interactable);
    void ButtonInteractable(size_t index, bool interactable);
    void ShowElement(size_t index, bool active);
    void ShowHand();
    void LiftTaskCard();
    void ReturnTaskCard();
    void PlaceText(host::Vec2 anchor, host::Vec2 position);
    void MoveText(host::Vec2 position);
    void Say(const std::string& text);
    void Close();

    // Where the task card sat in the left panel before the overlay lifted it.
    host::Vec2 cardHome_{0.0f};
};
