#pragma once
// A behaviour attached to a scene object. The host calls the hooks in the order it promises:
// creation, enable, first frame (before the first every-frame call), every frame, late frame,
// disable, and contact. Routines started by a component end when it is disabled or destroyed.

#include <memory>
#include <vector>

#include "host/Object.h"
#include "host/Routine.h"

namespace host {

class SceneObject;
class World;
class ContactVolume;
class Camera;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& object() const { return *object_; }
    World& world() const;

    // The component's own switch; hooks run only while it is on and its object is active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return running_; }

    // Starts a timed routine owned by this component. It runs at once up to its first wait.
    // A component that is not active and enabled cannot start routines.
    void StartRoutine(Routine routine);
    // Ends every routine this component owns.
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    // Another contact volume entered one of this object's contact volumes.
    virtual void OnContact(ContactVolume& /*other*/) {}
    // A camera is about to draw this object's renderer.
    virtual void OnWillDraw(Camera& /*camera*/) {}

    // Data-only components switch this off so the frame loop skips them.
    void SetReceivesFrameHooks(bool on) { receivesFrameHooks_ = on; }

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineScheduler;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;  // enable hook has run and disable has not
    bool started_ = false;  // first-frame hook has run
    bool receivesFrameHooks_ = true;
    int frameSlot_ = -1;    // position in the world's frame list while running
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace host
