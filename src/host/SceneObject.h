#pragma once
// A scene object: name, tag, active flag, a place in the transform hierarchy and components.
// Objects made by a scene builder or a template are "not yet live" until the world brings the
// whole tree to life at once; from then on hooks run as soon as things change.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Object.h"

namespace host {

class World;
class Scene;

class SceneObject final : public Object {
public:
    // A detached object that is not yet live.
    static std::shared_ptr<SceneObject> Create(std::string name);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Drawing layer 0..31; cameras draw the layers in their culling mask.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // The object's own flag and every ancestor's.
    bool activeInHierarchy() const;
    void SetActive(bool active);

    bool isLive() const { return world_ != nullptr; }
    World* world() const { return world_; }
    Scene* scene() const { return scene_; }

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    SceneObject& child(size_t index) const { return *children_.at(index); }
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    size_t siblingIndex() const;
    SceneObject* FindChild(std::string_view name) const;       // direct children
    SceneObject* FindDescendant(std::string_view name) const;  // depth first
    SceneObject& root();
    // Makes a new child (live if this object is live; it starts active with no components).
    SceneObject& CreateChild(std::string name);
    // Re-parents, keeping the world placement unless asked to keep the local values.
    // A null parent makes the object a root of its scene.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    void SetSiblingIndex(size_t index);

    // Local transform.
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    void SetLocalScale(const Vec3& s);

    // World transform.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    // Rotates by Euler angles in local space (multiplies on the right).
    void Rotate(const Vec3& degrees) { SetLocalRotation(localRotation_ * QuatFromEuler(degrees)); }
    // Turns the forward axis toward a world point.
    void LookAt(const Vec3& worldPoint, const Vec3& worldUp = Vec3(0, 1, 0));

    // Components.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && isLive()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (includeInactive || ch->activeSelf())
                if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeSelf_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Bumped whenever this object's world placement may have changed.
    unsigned placementVersion() const { return placementVersion_; }

    // Told at once whenever the object's world placement may have changed, so that a
    // subsystem keeping many objects' places (the contact broad phase) need not poll them all
    // every frame. One watcher per object.
    class PlacementWatcher {
    public:
        virtual void PlacementChanged(SceneObject& object) = 0;

    protected:
        ~PlacementWatcher() = default;
    };
    PlacementWatcher* placementWatcher() const { return placementWatcher_; }
    void SetPlacementWatcher(PlacementWatcher* watcher) { placementWatcher_ = watcher; }

private:
    friend class World;
    friend class Scene;
    explicit SceneObject(std::string name);

    void Attach(std::shared_ptr<Component> component);
    void MarkPlacementChanged();
    void DetachFromOwner();  // out of the parent's children or the scene's roots
    std::shared_ptr<SceneObject> self() {
        return std::static_pointer_cast<SceneObject>(shared_from_this());
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    World* world_ = nullptr;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;

    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    mutable Mat4 worldMatrix_{1.0f};
    mutable bool worldDirty_ = true;
    unsigned placementVersion_ = 0;
    PlacementWatcher* placementWatcher_ = nullptr;
};

}  // namespace host
