#pragma once
// Base of everything that lives in a scene, and the weak reference to it. A reference reads as
// absent once its target has been destroyed, so a component may hold one across frames.

#include <cassert>
#include <memory>

namespace host {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Identity number, unique for the run.
    int GetInstanceID() const { return instanceId_; }
    bool IsDestroyed() const { return destroyed_; }

protected:
    Object();

private:
    friend class World;
    friend class SceneObject;
    int instanceId_;
    bool destroyed_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    // From a raw pointer to a live object (the object must be owned by a shared_ptr).
    Ref(T* p) {
        if (p) ptr_ = std::static_pointer_cast<T>(p->shared_from_this());
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    T* get() const {
        auto p = ptr_.lock();
        if (!p || p->IsDestroyed()) return nullptr;
        return p.get();
    }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing an absent reference");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_.reset(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace host
