/*
 * Holds a scene's root objects by shared_ptr, sets their plain pointer back to the scene, and
 * searches the tree below them by name.
 */
#include "host/Scene.h"

#include <algorithm>

#include "host/SceneObject.h"

namespace host {

SceneObject& Scene::CreateRoot(std::string name) {
    auto object = SceneObject::Create(std::move(name));
    AddRoot(object);
    return *object;
}

void Scene::PaintAhead(std::shared_ptr<Texture> picture) {
    if (std::find(paintAhead_.begin(), paintAhead_.end(), picture) == paintAhead_.end())
        paintAhead_.push_back(std::move(picture));
}

void Scene::AddRoot(std::shared_ptr<SceneObject> object) {
    object->scene_ = this;
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

void Scene::RemoveRoot(const SceneObject* object) {
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                                [object](const std::shared_ptr<SceneObject>& r) { return r.get() == object; }),
                 roots_.end());
}

SceneObject* Scene::Find(std::string_view name) const {
    // The roots are tested before any descent, so a root called "Door" wins over a "Door" nested
    // under an earlier root.
    for (const auto& r : roots_)
        if (r->name() == name) return r.get();
    for (const auto& r : roots_)
        if (SceneObject* d = r->FindDescendant(name)) return d;
    return nullptr;
}

}  // namespace host
