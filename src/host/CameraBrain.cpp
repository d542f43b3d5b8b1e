/*
 * Registers with the world's VirtualCameras while enabled and takes on the placement of the
 * virtual camera handed to Follow. The registry pointer also marks the running state: without it
 * there is no live camera to report.
 */
#include "host/CameraBrain.h"

#include "host/SceneObject.h"
#include "host/VirtualCamera.h"
#include "host/VirtualCameras.h"
#include "host/World.h"

namespace host {

CameraBrain::~CameraBrain() {
    if (registry_) registry_->Remove(*this);
}

VirtualCamera* CameraBrain::liveVirtualCamera() const {
    return registry_ ? registry_->live() : nullptr;
}

void CameraBrain::OnEnable() {
    registry_ = &world().Get<VirtualCameras>();
    registry_->Add(*this);
}

void CameraBrain::OnDisable() {
    if (registry_) registry_->Remove(*this);
    registry_ = nullptr;
}

void CameraBrain::Follow(VirtualCamera& camera) {
    SceneObject& self = object();
    const SceneObject& from = camera.object();
    const Vec3 position = from.position();
    const Quat rotation = from.rotation();
    // Writes only what differs, so a camera already in place is not set again.
    if (position != self.position()) self.SetPosition(position);
    if (rotation != self.rotation()) self.SetRotation(rotation);
}

}  // namespace host
