#pragma once
// Multicast events. Handlers run in the order added; adding the same handler twice runs it
// twice and removing takes away the last added copy. A raise works on the handler list as it
// was when it began: handlers added meanwhile wait for the next raise, removed ones still run.
//
// Nothing here keeps a pointer that can dangle. A handler added for a scene object or a
// component reads it through a weak reference and is skipped once it is destroyed. A
// subscription is the owned form: it takes its handler off when it ends or is destroyed,
// and a subscription destroyed during a raise is not called by it.

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/Object.h"

namespace host {

// Owns one handler on one event; move-only. Ending it (or destroying it) takes the handler
// off; it is harmless once the event itself is gone.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept : release_(std::exchange(other.release_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release(true);
            release_ = std::exchange(other.release_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(true); }

    // Takes the handler off, as removing it would: a raise under way still runs it.
    void End() { Release(false); }
    bool active() const { return static_cast<bool>(release_); }

private:
    template <class... Args>
    friend class Event;
    explicit Subscription(std::function<void(bool)> release) : release_(std::move(release)) {}
    // `gone`: the owner is going away, so a raise under way must not reach it either.
    void Release(bool gone) {
        if (auto release = std::exchange(release_, {})) release(gone);
    }

    std::function<void(bool)> release_;
};

// The subscriptions of one owner, ended together (a component's, when it is disabled).
class Subscriptions {
public:
    void Add(Subscription subscription) { list_.push_back(std::move(subscription)); }
    // Ends every one, in the order they were made.
    void EndAll() {
        for (Subscription& s : list_) s.End();
        list_.clear();
    }
    size_t size() const { return list_.size(); }

private:
    std::vector<Subscription> list_;
};

template <class... Args>
class Event {
public:
    // Identity of a handler, so that the same member function on the same object can be
    // removed again.
    struct HandlerId {
        const void* object = nullptr;
        unsigned char member[sizeof(void(Event::*)()) * 2] = {};
        bool operator==(const HandlerId& o) const {
            return object == o.object && std::memcmp(member, o.member, sizeof member) == 0;
        }
    };

    Event() = default;
    // Subscriptions point at this event's list: it is not copied or moved.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        Add(IdOf(object, method), Bind(object, method), GuardOf(object));
    }
    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) {
        Remove(IdOf(object, method));
    }

    // Handlers without a member function: identified by an owner pointer chosen by the caller.
    // An owner that is a scene object or a component also guards the handler.
    template <class Owner>
    void Add(const Owner* owner, std::function<void(Args...)> fn) {
        HandlerId id;
        id.object = owner;
        Add(id, std::move(fn), GuardOf(owner));
    }
    void Remove(const void* owner) {
        HandlerId id;
        id.object = owner;
        Remove(id);
    }

    // The owned forms of Add: the handler stays until the subscription ends.
    template <class T>
    Subscription Subscribe(T* object, void (T::*method)(Args...)) {
        return Own(Add(IdOf(object, method), Bind(object, method), GuardOf(object)));
    }
    template <class Owner>
    Subscription Subscribe(const Owner* owner, std::function<void(Args...)> fn) {
        HandlerId id;
        id.object = owner;
        return Own(Add(id, std::move(fn), GuardOf(owner)));
    }

    void Raise(Args... args) const {
        if (state_->handlers.empty()) return;
        const auto snapshot = state_->handlers;
        for (const auto& h : snapshot)
            if (h->Live()) h->fn(args...);
    }

    bool HasHandlers() const { return !state_->handlers.empty(); }
    size_t handlerCount() const { return state_->handlers.size(); }
    void Clear() { state_->handlers.clear(); }

private:
    struct Handler {
        HandlerId id;
        std::function<void(Args...)> fn;
        // Set for handlers of scene objects and components.
        std::weak_ptr<const Object> guard;
        bool guarded = false;
        bool gone = false;

        bool Live() const {
            if (gone) return false;
            if (!guarded) return true;
            const auto target = guard.lock();
            return target && !target->IsDestroyed();
        }
    };
    struct State {
        std::vector<std::shared_ptr<Handler>> handlers;
    };
    struct Guard {
        std::weak_ptr<const Object> target;
        bool guarded = false;
    };

    template <class T>
    static HandlerId IdOf(T* object, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(HandlerId::member));
        HandlerId id;
        id.object = object;
        std::memcpy(id.member, &method, sizeof(method));
        return id;
    }
    template <class T>
    static std::function<void(Args...)> Bind(T* object, void (T::*method)(Args...)) {
        return [object, method](Args... a) { (object->*method)(a...); };
    }
    // Objects owned by the world are guarded; anything else is the caller's to keep alive.
    template <class T>
    static Guard GuardOf(const T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (object) {
                std::weak_ptr<const Object> weak = object->weak_from_this();
                if (!weak.expired()) return {std::move(weak), true};
            }
        }
        return {};
    }

    std::weak_ptr<Handler> Add(const HandlerId& id, std::function<void(Args...)> fn, Guard guard) {
        auto handler = std::make_shared<Handler>();
        handler->id = id;
        handler->fn = std::move(fn);
        handler->guard = std::move(guard.target);
        handler->guarded = guard.guarded;
        state_->handlers.push_back(handler);
        return handler;
    }

    void Remove(const HandlerId& id) {
        auto& handlers = state_->handlers;
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            if ((*it)->id == id) {
                handlers.erase(std::next(it).base());
                return;
            }
        }
    }

    Subscription Own(std::weak_ptr<Handler> handler) {
        std::weak_ptr<State> state = state_;
        return Subscription([state, handler](bool gone) {
            const auto live = state.lock();
            const auto target = handler.lock();
            if (!live || !target) return;
            target->gone = gone;
            std::erase(live->handlers, target);
        });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace host
