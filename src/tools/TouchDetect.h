#pragma once
// One touch reading of a tool: the world point under the finger.

#include "host/Math.h"

struct TouchDetect {
    host::Vec3 pos{0.0f};
};
