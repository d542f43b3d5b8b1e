#pragma once
// Base of every hand tool: where it rests and glides back to, how it follows the finger, one
// touch reading per frame with its stroke speed, the downward-stroke gate, and contacts from
// the blade handed to the tool's own rule.

#include "host/Component.h"
#include "host/Event.h"
#include "host/Math.h"
#include "host/Object.h"
#include "tools/TouchDetect.h"

namespace host {
class Camera;
class ContactVolume;
}  // namespace host
class GameManager;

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
    // Places the tool at its rest position, then subscribes Shaving to the current game
    // manager's OnSelectTool and OnDeselect to its OnDeselectTool, then the tool's own handlers.
    void OnEnable() override;
    // Ends every subscription the enable hook made.
    void OnDisable() override;
    // The return glide.
    void OnFrame() override;

    // The tool's own handlers, after the base ones: each goes into `handlers`, so it ends
    // with them when the tool is disabled.
    virtual void AddOwnHandlers(GameManager& /*manager*/) {}

    host::Subscriptions handlers;

private:
    // The screen point (touch x, touch y + lift) at a depth beyond the near clip, in the world.
    host::Vec3 TouchToWorld(const host::Camera& camera, float lift, float depth) const;
};
