/*
 * Looks for the tool on the parent first, then on the grandparent, and passes the contact to the
 * first found; without one the contact is dropped.
 */
#include "tools/CollisionDetection.h"

#include "host/SceneObject.h"
#include "tools/Tools.h"

void CollisionDetection::OnContact(host::ContactVolume& other) {
    host::SceneObject* parent = object().parent();
    if (!parent) return;
    Tools* tool = parent->GetComponent<Tools>();
    if (!tool && parent->parent()) tool = parent->parent()->GetComponent<Tools>();
    if (tool) tool->CollideObject(other);
}
