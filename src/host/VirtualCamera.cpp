/*
 * Registers the camera with its world's VirtualCameras while it is enabled, and works out its
 * placement from the dolly path and the look-at target.
 */
#include "host/VirtualCamera.h"

#include "host/SceneObject.h"
#include "host/VirtualCameras.h"
#include "host/World.h"

namespace host {

// A world torn down without hooks never calls OnDisable, so the registry may still hold this
// camera.
VirtualCamera::~VirtualCamera() {
    if (registry_) registry_->Remove(*this);
}

TrackedDolly& VirtualCamera::SetTrackedDolly(Ref<DollyPath> path) {
    // Starts from a fresh body: an earlier path position and rotation choice are dropped.
    dolly_.emplace();
    dolly_->path = std::move(path);
    return *dolly_;
}

void VirtualCamera::OnEnable() {
    registry_ = &world().Get<VirtualCameras>();
    registry_->Add(*this);
}

void VirtualCamera::OnDisable() {
    if (registry_) registry_->Remove(*this);
    registry_ = nullptr;
}

void VirtualCamera::Place() {
    SceneObject& self = object();
    const DollyPath* path = dolly_ ? dolly_->path.get() : nullptr;
    Vec3 position = self.position();
    Quat rotation = self.rotation();
    float roll = 0.0f;
    if (path) {
        position = path->EvaluatePosition(dolly_->pathPosition);
        roll = path->EvaluateRoll(dolly_->pathPosition);
        if (dolly_->followPathRotation) rotation = path->EvaluateOrientation(dolly_->pathPosition);
    }
    if (const SceneObject* target = lookAt.get()) {
        // Aiming replaces the path's orientation, so the path's roll is put back as a turn about
        // the camera's own z axis.
        rotation = LookRotation(target->position() - position) *
                   glm::angleAxis(glm::radians(roll), Vec3(0, 0, 1));
    }
    // Only real changes, so that nothing below the camera is thought to have moved.
    if (position != self.position()) self.SetPosition(position);
    if (rotation != self.rotation()) self.SetRotation(rotation);
}

}  // namespace host
