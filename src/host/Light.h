#pragma once
// A light in the scene: directional (shines along its object's forward axis from infinitely
// far) or point (from its object's position, fading to nothing at `range`). Data for the
// backend; switching the component off puts the light out.

#include "host/Component.h"
#include "host/Math.h"

namespace host {

class Light : public Component {
public:
    enum class Type { Directional, Point };

    Light() { SetReceivesFrameHooks(false); }
    explicit Light(Type t, const Vec3& c = Vec3(1.0f), float i = 1.0f) : Light() {
        type = t;
        color = c;
        intensity = i;
    }

    Type type = Type::Directional;
    Vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;  // point lights only, world units
};

}  // namespace host
