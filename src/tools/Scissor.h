#pragma once
// Cuts hair pieces off and counts them for the hair-cut progress.

#include "tools/Scissors.h"

class Scissor : public Scissors {
public:
    void OnCollisionDetection(host::ContactVolume& other) override;
};
