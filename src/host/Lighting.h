#pragma once
// Settings every draw shares: the ambient colour, how many lights may light a pixel (the
// brightest first; the mirror drops this to 0 for its reflection) and the switch that reverses
// which triangle side is culled (a mirrored view flips the winding).

#include "host/Math.h"

namespace host {

class World;

class Lighting {
public:
    explicit Lighting(World&) {}

    Vec3 ambientColor{0.2f};
    int pixelLightCount() const { return pixelLightCount_; }
    void SetPixelLightCount(int count) { pixelLightCount_ = count < 0 ? 0 : count; }
    bool invertCulling = false;

private:
    int pixelLightCount_ = 4;
};

}  // namespace host
