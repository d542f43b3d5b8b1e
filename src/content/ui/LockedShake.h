#pragma once
// A locked thing answers a touch: it shakes its head (a quick side-to-side that dies away)
// and rattles its padlock.

#include "host/Component.h"
#include "host/Math.h"
#include "host/Object.h"

namespace host {
class RectTransform;
}

class LockedShake : public host::Component {
public:
    // What shakes: the whole tile, so the cover and what it covers move as one.
    host::Ref<host::RectTransform> target;
    float seconds = 0.4f;
    float amplitude = 18.0f;  // canvas units
    float shakesPerSecond = 11.0f;

    void Shake();
    bool shaking() const { return age_ < seconds; }

protected:
    void OnFrame() override;

private:
    host::Vec2 rest_{0.0f};
    float age_ = 1e9f;
};
