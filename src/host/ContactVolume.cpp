#include "host/ContactVolume.h"

#include "host/Physics.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace host {

ContactVolume::ContactVolume() {
    SetReceivesFrameHooks(false);
}

ContactVolume::~ContactVolume() {
    // A world torn down without hooks destroys volumes that are still registered, together
    // with their objects.
    if (physics_) physics_->Unregister(*this, false);
}

void ContactVolume::SetCenter(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

void ContactVolume::ShapeChanged() {
    if (physics_) physics_->ShapeChanged(*this);
}

Vec3 ContactVolume::WorldScale() const {
    return glm::abs(object().lossyScale());
}

void ContactVolume::OnEnable() {
    world().Get<Physics>().Register(*this);
}

void ContactVolume::OnDisable() {
    if (physics_) physics_->Unregister(*this, true);
}

}  // namespace host
