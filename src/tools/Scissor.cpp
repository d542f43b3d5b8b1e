/*
 * Cuts the touched hair piece and removes its record, whatever its name.
 */
#include "tools/Scissor.h"

void Scissor::OnCollisionDetection(host::ContactVolume& other) {
    CutHairPiece(other, false);
}
