#pragma once
// Counts the task's time limit down on screen, warns in the last 15 seconds and stops the game
// when time is up.

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class AnimationController;
class SceneObject;
class Text;
}  // namespace host

class Timer : public host::Component {
public:
    float timeLeft = 60.0f;
    host::Ref<host::Text> timerText;
    host::Ref<host::SceneObject> timeUpPanel;
    host::Ref<host::AnimationController> timeUpAnim;
    bool playAnimOnce = false;
    bool canStart = false;

    void StartTimer(float totalTime);
    void StopTimer();

protected:
    void OnFrame() override;
};
