/*
 * Hands each contact, with the stroke gate and trimmed look, to PieceEdits.
 */
#include "tools/Trimmer.h"

#include "host/ContactVolume.h"
#include "host/SceneObject.h"
#include "tools/PieceEdits.h"

void Trimmer::OnCollisionDetection(host::ContactVolume& other) {
    PieceEdits::TrimLongPiece(world(), other.object(), canDetectCollision, mat);
}
