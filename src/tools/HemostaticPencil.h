#pragma once
// The hemostatic pencil: a downward stroke over a razor scratch heals it (hides it).

#include "tools/CareTool.h"

class HemostaticPencil : public CareTool {
public:
    void OnCollisionDetection(host::ContactVolume& other) override;
};
