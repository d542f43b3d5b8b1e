#pragma once
// The perfume: sprays while held and counts the spots it reaches.

#include "tools/SprayTool.h"

class Perfume : public SprayTool {
protected:
    void LoopSound(bool on) override;
};
