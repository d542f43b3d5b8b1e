#pragma once
// Sits on an effect template and hands each instance back to its pool a fixed time after it
// was taken out.

#include "host/Component.h"
#include "host/Routine.h"

class DisableObject : public host::Component {
public:
    DisableObject() { SetReceivesFrameHooks(false); }

    float timeToDisable = 10.0f;

    host::Routine DisableIt();

protected:
    void OnEnable() override;
};
