#pragma once
// The task list of a level: one panel per task type with its done sign, the task to play next
// highlighted, and the choice of that task's gameplay scene.

#include <vector>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class SceneObject;
class Text;
}  // namespace host

class LevelTask : public host::Component {
public:
    std::vector<host::Ref<host::SceneObject>> allTask;
    host::Ref<host::Text> LevelText;
    std::vector<host::Ref<host::SceneObject>> glowImagetask;
    std::vector<host::Ref<host::SceneObject>> taskDoneSign;

    void ShowTask();
    void NextButtonOnClick();
    void BackButtonOnClick();

protected:
    void OnEnable() override { ShowTask(); }
};
