/*
 * Supplies the perfume sound loop that SprayTool switches on and off.
 */
#include "tools/Perfume.h"

#include "menus/SoundController.h"

void Perfume::LoopSound(bool on) {
    if (SoundController* sound = SoundController::instance.get()) sound->PerfumeSound(on);
}
