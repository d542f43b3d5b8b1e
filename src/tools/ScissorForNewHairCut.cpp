/*
 * Cuts the touched hair piece but spares the two special records.
 */
#include "tools/ScissorForNewHairCut.h"

void ScissorForNewHairCut::OnCollisionDetection(host::ContactVolume& other) {
    CutHairPiece(other, true);
}
