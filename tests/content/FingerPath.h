#pragma once
// A finger that presses at a point, travels through each further point in equal steps (one
// frame each), and lifts at the last: how the tests pick up a tool where it rests and stroke it
// across the face.

#include <initializer_list>

#include "host/Math.h"
#include "platform/headless/HeadlessDriver.h"

inline void DragFingerThrough(headless::HeadlessDriver& driver, host::Vec2 press,
                              std::initializer_list<host::Vec2> through, int framesPerLeg = 40) {
    host::Vec2 finger = press;
    driver.PointerDown(finger);
    driver.Step();
    for (const host::Vec2 goal : through) {
        const host::Vec2 from = finger;
        for (int i = 1; i <= framesPerLeg; ++i) {
            finger =
                from + (goal - from) * (static_cast<float>(i) / static_cast<float>(framesPerLeg));
            driver.PointerMove(finger);
            driver.Step();
        }
    }
    driver.PointerUp(finger);
    driver.Step();
}
