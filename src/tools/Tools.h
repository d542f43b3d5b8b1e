#pragma once
// Base of every hand tool: where it rests and glides back to, how it follows the finger, one
// touch reading per frame with its stroke speed, the downward-stroke gate, and contacts from
// the blade handed to the tool's own rule.

#include "host/Component.h"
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
    // Places the tool at its rest position; concrete tools call this first, then subscribe.
    void OnEnable() override;
    // The return glide.
    void OnFrame() override;

    // Shaving on OnSelectTool and OnDeselect on OnDeselectTool of the current game manager;
    // the tool's own handlers follow. The manager is remembered so that the handlers come off
    // the same one, even after another scene's manager has taken its place.
    GameManager* AddBaseHandlers();
    // Takes the base handlers off again; returns the manager so the tool can take off its own.
    GameManager* RemoveBaseHandlers();

private:
    host::Ref<GameManager> subscribedTo;

    // The screen point (touch x, touch y + lift) at a depth beyond the near clip, in the world.
    host::Vec3 TouchToWorld(const host::Camera& camera, float lift, float depth) const;
};
