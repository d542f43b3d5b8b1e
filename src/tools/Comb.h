#pragma once
// The comb of a hair cut: each downward stroke over a hair piece shows it and counts it for
// the hair-tool controller, whose phase test runs at every release.

#include "tools/CareTool.h"

class Comb : public CareTool {
public:
    void OnCollisionDetection(host::ContactVolume& other) override;

protected:
    void AddOwnHandlers(GameManager& manager) override;
};
