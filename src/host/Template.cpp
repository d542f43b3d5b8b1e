/*
 * Creates the named root, then lets the builder, if set, fill it.
 */
#include "host/Template.h"

#include "host/SceneObject.h"

namespace host {

std::shared_ptr<SceneObject> Template::Build() const {
    auto root = SceneObject::Create(name_);
    if (build_) build_(*root);
    return root;
}

}  // namespace host
