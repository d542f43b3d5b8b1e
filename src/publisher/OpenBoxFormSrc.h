#pragma once
// The reward-box panel: each tap on the box adds a random step to the bar, which drains while
// the button is up; once the bar reaches a threshold drawn when the panel opened, the box's
// rewarded video is requested and the panel closes.

#include <string>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class Image;
class SceneObject;
}  // namespace host

class OpenBoxFormSrc : public host::Component {
public:
    host::Ref<host::SceneObject> btnOpen;
    host::Ref<host::Image> bar2;
    host::Ref<host::SceneObject> boxImg;
    bool isUp = false;
    float randomFill = 0.0f;
    float AdCanShowFill = 0.0f;
    static inline const std::string key_SetPlay = "key_SetPlay1";

    // Button pressed.
    void OnClickOpenBox();
    // Button released.
    void OnUpOpenBox();
    // Targets of authored controls that have nothing to do.
    void ShowClose() {}
    void SetPlay() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void SetUpBar();
};
