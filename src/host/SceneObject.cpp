/*
 * Keeps the object tree: an object owns its children by shared_ptr and points back to its parent,
 * scene and world with plain pointers. Placement is stored relative to the parent; the setters go
 * through MarkPlacementChanged, which marks the cached matrices of the subtree stale, and
 * localToWorldMatrix rebuilds them when next asked. SetActive, SetParent and Attach tell the world
 * when components have to wake or sleep; with no world, SetActive and Attach only record the
 * state.
 */
#include "host/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "host/Scene.h"
#include "host/World.h"

namespace host {

std::shared_ptr<SceneObject> SceneObject::Create(std::string name) {
    return std::shared_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Components are held by shared_ptr and may outlive the object, so their pointer back to it is
    // cleared.
    for (auto& c : components_) c->object_ = nullptr;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    if (!world_) return;
    const bool now = activeInHierarchy();
    // Only a change of the effective state reaches the world. Under an inactive parent, flipping
    // the own flag leaves both values false and nothing is run.
    if (was == now) return;
    if (now)
        world_->ActivateTree(*this);
    else
        world_->DeactivateTree(*this);
}

size_t SceneObject::siblingIndex() const {
    // With neither parent nor scene, children_ merely gives the reference something to bind to;
    // the object is not in it, so the result is 0.
    const auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    // Depth first: a match deep under the first child comes before a second child that bears the
    // name itself.
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (SceneObject* d = c->FindDescendant(name)) return d;
    }
    return nullptr;
}

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = Create(std::move(name));
    child->parent_ = this;
    // A new child has no components to wake, so inheriting the pointers is enough; Attach runs the
    // hooks later.
    child->world_ = world_;
    child->scene_ = scene_;
    children_.push_back(child);
    return *child;
}

void SceneObject::DetachFromOwner() {
    // The owner's list may hold the last reference; this one keeps the object alive until the
    // function ends.
    auto keep = self();
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const std::shared_ptr<SceneObject>& c) { return c.get() == this; }),
                   list.end());
        parent_ = nullptr;
    } else if (scene_) {
        scene_->RemoveRoot(this);
    }
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    if (newParent == parent_ || newParent == this) return;
    for (SceneObject* a = newParent; a; a = a->parent_)
        assert(a != this && "cannot parent an object under its own descendant");

    // Read before detaching, since these values are worked out through the old chain of parents.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = activeInHierarchy();
    const bool wasLive = isLive();

    auto keep = self();
    DetachFromOwner();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(keep);
        scene_ = newParent->scene_;
    } else if (scene_) {
        scene_->AddRoot(keep);
    }

    if (keepWorldPlacement) {
        if (parent_) {
            // Re-expresses the world placement in the new parent's space. Under an unrotated
            // parent at x = 10 with scale 2, an object at world x = 14 with scale 1 gets local x =
            // 2 and scale 0.5. An axis on which the parent's scale is 0 gets 0 instead of a
            // division by zero.
            localPosition_ = parent_->InverseTransformPoint(worldPos);
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRot);
            const Vec3 ps = parent_->lossyScale();
            localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                               ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local values stay as they were: the parent differs, so the cached world
    // matrices no longer hold.
    MarkPlacementChanged();

    // An object that was not live enters its new parent's world through BringToLife, which
    // replaces the scene and activation steps below.
    if (!wasLive && newParent && newParent->world_) {
        newParent->world_->BringToLife(*this, *newParent->scene_);
        return;
    }
    if (world_) {
        // Keep the scene pointer of the whole subtree in step with its new owner.
        std::function<void(SceneObject&)> setScene = [&](SceneObject& o) {
            o.scene_ = scene_;
            for (auto& c : o.children_) setScene(*c);
        };
        setScene(*this);
        // For example, an active object moved under an inactive parent goes from true to false,
        // and its tree is deactivated.
        const bool now = activeInHierarchy();
        if (wasActive != now) {
            if (now)
                world_->ActivateTree(*this);
            else
                world_->DeactivateTree(*this);
        }
    }
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(),
                           [this](const std::shared_ptr<SceneObject>& c) { return c.get() == this; });
    if (it == list.end()) return;
    auto keep = *it;
    list.erase(it);
    // The index counts positions after the removal and is clamped to the end: in A, B, C, moving A
    // to 1 gives B, A, C, and moving it to 9 gives B, C, A.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), keep);
}

void SceneObject::MarkPlacementChanged() {
    worldDirty_ = true;
    ++placementVersion_;
    if (placementWatcher_) placementWatcher_->PlacementChanged(*this);
    // A child's world matrix is built on this one, so the whole subtree goes stale together. That
    // lets localToWorldMatrix trust a clean flag without looking at the ancestors.
    for (auto& c : children_) c->MarkPlacementChanged();
}

void SceneObject::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkPlacementChanged();
}

void SceneObject::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    MarkPlacementChanged();
}

void SceneObject::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkPlacementChanged();
}

const Mat4& SceneObject::localToWorldMatrix() const {
    if (worldDirty_) {
        const Mat4 local = ComposeTrs(localPosition_, localRotation_, localScale_);
        worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return worldMatrix_;
}

Mat4 SceneObject::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 SceneObject::position() const { return Vec3(localToWorldMatrix()[3]); }

Quat SceneObject::rotation() const {
    Quat q = localRotation_;
    // Ancestors multiply from the left, so the outermost rotation is applied last. Working from
    // the quaternions keeps scale out of the result.
    for (const SceneObject* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

Vec3 SceneObject::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplies axis by axis and takes no account of rotations between the levels.
    for (const SceneObject* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void SceneObject::SetPosition(const Vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void SceneObject::SetRotation(const Quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

void SceneObject::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    SetRotation(LookRotation(worldPoint - position(), worldUp));
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(component);
    if (world_ && activeInHierarchy()) {
        world_->RunCreate(*component);
        // Both states are tested after RunCreate, in case creation disabled the component or
        // switched the object off.
        if (component->enabled_ && activeInHierarchy()) world_->RunEnable(*component);
    }
}

}  // namespace host
