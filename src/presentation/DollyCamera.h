#pragma once
// Moves the virtual camera on the same object along its dolly track from the far start to the
// close-up end, once, when its scene begins.

#include "host/Component.h"
#include "host/Object.h"
#include "host/Routine.h"

namespace host {
class VirtualCamera;
}

class DollyCamera : public host::Component {
public:
    host::Ref<host::VirtualCamera> vCam;
    float totalTime = 14.0f;
    float speed = 5.0f;

protected:
    void OnFirstFrame() override;

private:
    host::Routine MoveDollyCamera();
    void SetPathPosition(float position);
};
