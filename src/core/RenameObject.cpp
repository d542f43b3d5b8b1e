/*
 * Names each direct child by its position, counting from 0, then follows only the first child at
 * each of the two levels below it.
 */
#include "core/RenameObject.h"

#include <string>

#include "host/SceneObject.h"

void RenameObject::RenameAllChild() {
    host::SceneObject& parent = object();
    for (size_t i = 0; i < parent.childCount(); ++i) {
        host::SceneObject& piece = parent.child(i);
        piece.SetName(std::to_string(i));
        if (piece.childCount() == 0) continue;
        host::SceneObject& first = piece.child(0);
        first.SetName("child1");
        if (first.childCount() > 0) first.child(0).SetName("child2");
    }
}
