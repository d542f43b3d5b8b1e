/*
 * Shows the mesh of a spot that Reaches accepts, then counts it, and supplies the shower's sound
 * loop.
 */
#include "tools/Shower.h"

#include "menus/SoundController.h"

void Shower::OnCollisionDetection(host::ContactVolume& other) {
    if (!Reaches(other)) return;
    ShowMesh(other, true);
    CountSpot(other);
}

void Shower::LoopSound(bool on) {
    if (SoundController* sound = SoundController::instance.get()) sound->ShowerSound(on);
}
