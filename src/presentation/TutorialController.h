#pragma once
// The guided tutorial of levels 1 and 5: a step machine whose `tutorialstep` says which
// handler the next TaskTutorials call runs; other parts call it when the player does what
// the current instruction asks.

#include <vector>

#include "host/Component.h"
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
    static inline host::Ref<TutorialController> instance;

    int tutorialstep = 0;
    host::Ref<host::SceneObject> handImage;
    std::vector<host::Ref<host::SceneObject>> gamePalyButtons;
    std::vector<host::Ref<host::Button>> buttons;
    host::Ref<host::AnimationController> handAnimator;
    host::Ref<host::SceneObject> leftPanel;
    host::Ref<host::Text> tutorialText;

    void TaskTutorials();
    host::Routine EndTutorial();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};
