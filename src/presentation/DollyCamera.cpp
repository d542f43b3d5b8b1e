/*
 * A routine accumulates progress frame by frame and writes the matching position to the dolly,
 * silently doing nothing when the camera or its dolly is missing.
 */
#include "presentation/DollyCamera.h"

#include "host/Math.h"
#include "host/SceneObject.h"
#include "host/TrackedDolly.h"
#include "host/VirtualCamera.h"
#include "host/World.h"

namespace {
// The authored track runs from 0 (far) to 3 (close-up).
constexpr float kTrackEnd = 3.0f;
}  // namespace

void DollyCamera::OnFirstFrame() {
    vCam = object().GetComponent<host::VirtualCamera>();
    SetPathPosition(0.0f);
    StartRoutine(MoveDollyCamera());
}

host::Routine DollyCamera::MoveDollyCamera() {
    float t = 0.0f;
    co_await host::NextFrame{};
    while (true) {
        // With the default values progress grows by 5/14 per second, so the whole run takes about
        // 2.8 seconds rather than 14.
        t += world().time().deltaTime() / totalTime * speed;
        SetPathPosition(host::Lerp(0.0f, kTrackEnd, t));
        if (t >= 1.0f) break;
        co_await host::NextFrame{};
    }
}

void DollyCamera::SetPathPosition(float position) {
    if (host::VirtualCamera* camera = vCam.get()) {
        if (host::TrackedDolly* dolly = camera->trackedDolly()) dolly->pathPosition = position;
    }
}
