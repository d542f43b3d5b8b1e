#pragma once
// Marks a scene as free mode for the tools that behave differently there, and serves the
// free-mode scene's submit, restart and menu buttons.

#include <vector>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class SceneObject;
}

class FreeBarberModeController : public host::Component {
public:
    static inline host::Ref<FreeBarberModeController> instance;

    std::vector<host::Ref<host::SceneObject>> alluiButtons;

    void SubmitFreeMode();
    void RestartFreeMode();
    void MenuFreeMode();
    void ActiveUiButtons(int i);

protected:
    void OnEnable() override;

private:
    int randomSelectonOfTypeTask = 0;
};
