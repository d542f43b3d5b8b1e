/*
 * Switches the shared sound controller's after-shave sound; without a controller, nothing happens.
 */
#include "tools/AfterShave_Lotion.h"

#include "menus/SoundController.h"

void AfterShave_Lotion::LoopSound(bool on) {
    if (SoundController* sound = SoundController::instance.get()) sound->AfterShavingSound(on);
}
