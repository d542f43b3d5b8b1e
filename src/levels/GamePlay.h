#pragma once
// The in-task screen: level caption and goal picture, the timer once the approach ends,
// tutorial panels, pause/resume/restart/menu, the goal-picture zoom, and the end of the task:
// time taken, scoring, the snapshot and the results scene.

#include <vector>

#include "core/TaskScoring.h"
#include "host/Component.h"
#include "host/Event.h"
#include "host/Math.h"
#include "host/Object.h"
#include "host/Routine.h"

namespace host {
class AnimationController;
class Image;
class SceneObject;
class Text;
}  // namespace host
class Timer;

class GamePlay : public host::Component {
public:
    host::Ref<host::SceneObject> colorChoosePanel;
    host::Ref<host::SceneObject> toolParentInUI;
    std::vector<host::Ref<host::SceneObject>> allTools;
    host::Ref<host::SceneObject> gamePlayPanel;
    host::Ref<host::SceneObject> tutorialPanel;
    host::Ref<host::AnimationController> handAnimator;
    host::Ref<Timer> timeScript;
    host::Ref<host::SceneObject> tutorialFreeModePanel;
    host::Ref<host::SceneObject> pausePanel;
    host::Ref<host::Text> levelNoText;
    host::Ref<host::Image> taskImage;
    host::Ref<host::SceneObject> taskPanelOverlay;
    host::Ref<host::AnimationController> taskPanel;
    bool isTaskPanelZoomedIn = false;
    bool isTaskPanelAnimPlaying = false;

    void SelectTool(int index);
    void ActivateUiPanel();
    void CloseColorPanel();
    void CompleteTask();
    // The score the task would get if it ended now: the hair tools' result where a hair-tool
    // controller runs the scene, else the game manager's.
    TaskScoring::Result CurrentResult() const;
    void PauseButtonClicked();
    void ResumeButtonClicked();
    void MenuButtonClicked();
    void RestartButtonClicked();
    void TaskPanelClicked();
    void TaskPanelAnimComplete();
    host::Routine TakeSnapShot();
    host::Routine CloseColorCoroutine();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // Ended when disabled, so enabling again does not subscribe twice.
    host::Subscriptions subscriptions_;

    void ClickSound() const;
};
