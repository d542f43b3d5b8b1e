// Test-only stand-in for the sound controller's members the presentation tests reach:
// becoming the instance, the button click and the background music (both silent here).
// The real controller replaces this file once it is on main.
#include "menus/SoundController.h"

void SoundController::OnCreate() {
    instance = this;
}

void SoundController::ButtonClickAudio() {}

void SoundController::BackgroundMusicPlay() {}
