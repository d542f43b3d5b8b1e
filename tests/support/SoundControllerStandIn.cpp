// Test-only stand-in for the sound controller's members the presentation and menu tests
// reach: becoming the instance kept across loads, the button click (on its source when one is
// set), the background music (silent here), and the two switches flipping and storing their
// keys. The real controller replaces this file once it is on main.
#include "core/Utility.h"
#include "host/AudioSource.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "menus/SoundController.h"

void SoundController::OnCreate() {
    instance = this;
    world().KeepAlive(object());
}

void SoundController::ButtonClickAudio() {
    if (host::AudioSource* click = buttonClick.get()) click->Play();
}

void SoundController::BackgroundMusicPlay() {}

void SoundController::SoundButtonClicked() {
    isSoundOn = !isSoundOn;
    world().settings().SetInt(Utility::Sound, isSoundOn ? 1 : 0);
}

void SoundController::MusicButtonClicked() {
    isMusicOn = !isMusicOn;
    world().settings().SetInt(Utility::Music, isMusicOn ? 1 : 0);
}
