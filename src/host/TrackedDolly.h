#pragma once
// The body of a virtual camera that rides a dolly path: the camera sits on the path at
// `pathPosition` (path units, see DollyPath).

#include "host/DollyPath.h"
#include "host/Object.h"

namespace host {

struct TrackedDolly {
    Ref<DollyPath> path;
    float pathPosition = 0.0f;
    // With nothing to look at, turn the camera along the path (with its roll) instead of
    // leaving its rotation alone.
    bool followPathRotation = false;
};

}  // namespace host
