#pragma once
// The towel: dries the spots it strokes, one sound per newly dried spot.

#include "tools/WashTool.h"

class Towel : public WashTool {
public:
    void OnCollisionDetection(host::ContactVolume& other) override;
};
