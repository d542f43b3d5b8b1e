#pragma once
// The after-shave lotion: sprays while held and counts the spots it reaches.

#include "tools/SprayTool.h"

class AfterShave_Lotion : public SprayTool {
protected:
    void LoopSound(bool on) override;
};
