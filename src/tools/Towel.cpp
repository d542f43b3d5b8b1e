/*
 * Sounds and counts each contact that Reaches accepts, then turns off its mesh.
 */
#include "tools/Towel.h"

#include "menus/SoundController.h"

void Towel::OnCollisionDetection(host::ContactVolume& other) {
    if (!Reaches(other)) return;
    if (SoundController* sound = SoundController::instance.get()) sound->TowelSound();
    CountSpot(other);
    ShowMesh(other, false);
}
