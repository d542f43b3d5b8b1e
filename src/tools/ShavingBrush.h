#pragma once
// The foam brush: a downward stroke over a foam patch lathers it (shows the foam).

#include "tools/CareTool.h"

class ShavingBrush : public CareTool {
public:
    void OnCollisionDetection(host::ContactVolume& other) override;
};
