#pragma once
// Turns the view of the customer's head like a joystick: the finger's direction from where the
// touch began picks the axis and sense; pitch stays within 25 degrees, yaw within 90 if asked.

#include "host/Component.h"
#include "host/Math.h"

class RotateFace : public host::Component {
public:
    bool canClampYAngle = false;
    bool canRotateXAngle = false;
    host::Vec2 initialPos{0.0f};
    float speed = 3.0f;

    void Calculate(const host::Vec3& finalPos);
    static float AngleClamp(float angle, float min, float max);

private:
    void RotateIt(const host::Vec3& dir);
};
