/*
 * Shows the mesh of a contact tagged as foam while canDetectCollision is set.
 */
#include "tools/ShavingBrush.h"

#include "core/Tags.h"
#include "host/ContactVolume.h"
#include "host/SceneObject.h"

void ShavingBrush::OnCollisionDetection(host::ContactVolume& other) {
    if (other.object().CompareTag(Tags::Foam) && canDetectCollision) ShowMesh(other, true);
}
