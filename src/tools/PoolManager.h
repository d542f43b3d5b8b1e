#pragma once
// Recycles the falling-hair effects: one last-in-first-out pool per effect template, so that
// cutting creates no objects once the pool is warm.

#include <memory>
#include <unordered_map>
#include <vector>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class SceneObject;
class Template;
}  // namespace host

class PoolManager : public host::Component {
public:
    PoolManager() { SetReceivesFrameHooks(false); }

    static inline host::Ref<PoolManager> instance;

    // Keyed by the template's identity number; the back of each vector is the top of its stack.
    std::unordered_map<int, std::vector<host::Ref<host::SceneObject>>> poolDictionary;

    // An active instance of the template, now a root object of the scene; the caller places it.
    host::SceneObject& GetObjectFromPool(const host::Template& tmpl, int initialPoolAmount);
    // One inactive instance pushed onto the pool; no parent means the template's holder.
    void InstantiatePoolObject(const host::Template& tmpl, int poolKey, host::SceneObject* parent);
    // Back onto its stack, or destroyed when it belongs to no pool of this manager.
    void ReturnObjectToPool(host::SceneObject& toReturn);

protected:
    void OnCreate() override;

private:
    host::SceneObject& Holder(const host::Template& tmpl);
    host::SceneObject& AddInstance(const host::Template& tmpl, int poolKey,
                                   host::SceneObject* parent);
};
