#pragma once
// The shower: wets the spots it strokes (shows the drops) while its spray runs.

#include "tools/SprayTool.h"

class Shower : public SprayTool {
public:
    void OnCollisionDetection(host::ContactVolume& other) override;

protected:
    void LoopSound(bool on) override;
};
