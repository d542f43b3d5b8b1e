#pragma once
// The free-mode result scene: back to level selection by itself after five seconds.

#include "host/Component.h"
#include "host/Routine.h"

class WellDoneScene : public host::Component {
public:
    host::Routine ChangeScene();

protected:
    void OnFirstFrame() override { StartRoutine(ChangeScene()); }
};
