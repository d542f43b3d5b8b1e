#pragma once
// Base of every hand tool: where it rests and glides back to, how it follows the finger, one
// touch reading per frame with its stroke speed, the downward-stroke gate, and contacts from
// the blade handed to the tool's own rule.

#include "host/Component.h"
#include "host/Math.h"

namespace host {
class ContactVolume;
}

struct TouchDetect {
    host::Vec3 pos{0.0f};
};

class Tools : public host::Component {
public:
    Tools();

    float yOffset = 20.0f;
    float zOffset = 0.32f;
    host::Vec3 defaultPos{0.0f};
    float lerpSpeed = 5.0f;
    bool canLerp = false;
    bool isSelected = false;
    host::Vec3 previousTouchPos{0.0f};
    host::Vec3 currentTouchPos{0.0f};
    host::Vec3 differ{0.0f};
    host::Vec2 v2SwipeSpeed{0.0f};
    bool canDetectCollision = false;
    bool canEraseFromUpSide = true;
    host::Vec3 offset{0.0f};

    bool IsSelected() const { return isSelected; }
    void IsSelected(bool value);

    TouchDetect CheckRaycastMouse();
    void Shaving();
    void OnDeselect();
    void CollideObject(host::ContactVolume& other);
    virtual void OnCollisionDetection(host::ContactVolume& other);

protected:
    // Places the tool at its rest position; concrete tools call this first, then subscribe.
    void OnEnable() override;
    // The return glide.
    void OnFrame() override;
};
