#pragma once
// Cuts hair pieces off like the scissor, except that the two special pieces "child0" and
// "child1" keep their records when they disappear.

#include "tools/Scissors.h"

class ScissorForNewHairCut : public Scissors {
public:
    void OnCollisionDetection(host::ContactVolume& other) override;
};
