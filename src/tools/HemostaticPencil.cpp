/*
 * Hides the mesh of a contact tagged as a scratch while canDetectCollision is set.
 */
#include "tools/HemostaticPencil.h"

#include "core/Tags.h"
#include "host/ContactVolume.h"
#include "host/SceneObject.h"

void HemostaticPencil::OnCollisionDetection(host::ContactVolume& other) {
    if (other.object().CompareTag(Tags::Scratch) && canDetectCollision) ShowMesh(other, false);
}
