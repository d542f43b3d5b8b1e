/*
 * Hands out effect instances and takes them back, with one stack per template key. The first
 * request for a template fills its stack; later ones pop from it and create an instance only when
 * none is left. The PooledObject added at creation carries the key and the holder that
 * ReturnObjectToPool needs to find the way back.
 */
#include "tools/PoolManager.h"

#include "host/SceneObject.h"
#include "host/Template.h"
#include "host/World.h"
#include "tools/PooledObject.h"

void PoolManager::OnCreate() {
    instance = this;
}

host::SceneObject& PoolManager::Holder(const host::Template& tmpl) {
    const std::string holderName = tmpl.name() + "Pool";
    if (host::SceneObject* holder = object().FindChild(holderName)) return *holder;
    return object().CreateChild(holderName);
}

host::SceneObject& PoolManager::GetObjectFromPool(const host::Template& tmpl,
                                                  int initialPoolAmount) {
    const int key = tmpl.GetInstanceID();
    // The initial amount counts only while the key is missing; afterwards the pool grows by one
    // instance at a time.
    if (!poolDictionary.contains(key)) {
        poolDictionary[key];
        host::SceneObject& holder = object().CreateChild(tmpl.name() + "Pool");
        for (int i = 0; i < initialPoolAmount; ++i) InstantiatePoolObject(tmpl, key, &holder);
    }
    auto& stack = poolDictionary[key];
    host::SceneObject* out = nullptr;
    // An instance destroyed behind the pool's back is dropped rather than handed out.
    while (!out && !stack.empty()) {
        out = stack.back().get();
        stack.pop_back();
    }
    if (!out) {
        out = &AddInstance(tmpl, key, nullptr);
        // AddInstance has just pushed the new instance. It must come off again, or the next
        // request would hand out the same object while it is in use.
        stack.pop_back();
    }
    out->SetParent(nullptr, true);
    out->SetActive(true);
    return *out;
}

void PoolManager::InstantiatePoolObject(const host::Template& tmpl, int poolKey,
                                        host::SceneObject* parent) {
    AddInstance(tmpl, poolKey, parent);
}

host::SceneObject& PoolManager::AddInstance(const host::Template& tmpl, int poolKey,
                                            host::SceneObject* parent) {
    host::SceneObject& holder = parent ? *parent : Holder(tmpl);
    host::SceneObject& made = world().Instantiate(tmpl, &holder);
    auto& pooled = made.AddComponent<PooledObject>();
    pooled.poolParent = &holder;
    pooled.poolKey = poolKey;
    made.SetActive(false);
    poolDictionary[poolKey].push_back(&made);
    return made;
}

void PoolManager::ReturnObjectToPool(host::SceneObject& toReturn) {
    const auto* pooled = toReturn.GetComponent<PooledObject>();
    auto stack = pooled ? poolDictionary.find(pooled->poolKey) : poolDictionary.end();
    host::SceneObject* holder = pooled ? pooled->poolParent.get() : nullptr;
    // An object without a pool mark, with an unknown key or with a holder that is gone cannot be
    // stacked, so it is destroyed.
    if (stack == poolDictionary.end() || !holder) {
        world().Destroy(toReturn);
        return;
    }
    toReturn.SetParent(holder, false);
    toReturn.SetActive(false);
    // Pushed at the back, so the instance returned last is the next one handed out.
    stack->second.push_back(&toReturn);
}
