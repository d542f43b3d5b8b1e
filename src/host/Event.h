#pragma once
// Multicast events. Handlers run in the order added; adding the same handler twice runs it
// twice and removing takes away the last added copy. A raise works on the handler list as it
// was when it began: handlers added meanwhile wait for the next raise, removed ones still run.

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace host {

template <class... Args>
class Event {
public:
    // Identity of a handler, so that the same member function on the same object can be
    // removed again.
    struct HandlerId {
        const void* object = nullptr;
        unsigned char member[sizeof(void (Event::*)())*2] = {};
        bool operator==(const HandlerId& o) const {
            return object == o.object && std::memcmp(member, o.member, sizeof member) == 0;
        }
    };

    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        Add(IdOf(object, method), [object, method](Args... a) { (object->*method)(a...); });
    }
    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) {
        Remove(IdOf(object, method));
    }

    // Handlers without a member function: identified by an owner pointer chosen by the caller.
    void Add(const void* owner, std::function<void(Args...)> fn) {
        HandlerId id;
        id.object = owner;
        Add(id, std::move(fn));
    }
    void Remove(const void* owner) {
        HandlerId id;
        id.object = owner;
        Remove(id);
    }

    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        const auto snapshot = handlers_;
        for (const auto& h : snapshot) h->fn(args...);
    }

    bool HasHandlers() const { return !handlers_.empty(); }
    size_t handlerCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    struct Handler {
        HandlerId id;
        std::function<void(Args...)> fn;
    };

    template <class T>
    static HandlerId IdOf(T* object, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(HandlerId::member));
        HandlerId id;
        id.object = object;
        std::memcpy(id.member, &method, sizeof(method));
        return id;
    }

    void Add(const HandlerId& id, std::function<void(Args...)> fn) {
        handlers_.push_back(std::make_shared<Handler>(Handler{id, std::move(fn)}));
    }

    void Remove(const HandlerId& id) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if ((*it)->id == id) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<std::shared_ptr<Handler>> handlers_;
};

}  // namespace host
