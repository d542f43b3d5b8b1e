/*
 * Plays interface sounds through one audio source per object, whose clip each new sound replaces.
 */
#include "content/sound/UiSound.h"

#include "content/sound/SoundBank.h"
#include "host/AudioSource.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "menus/SoundController.h"

void UiSound::Play(host::SceneObject& from, std::string_view path) {
    // Without a controller instance there is no setting to consult, so the sound goes ahead.
    if (const SoundController* sound = SoundController::instance.get(); sound && !sound->isSoundOn)
        return;
    if (!from.world()) return;
    auto* source = from.GetComponent<host::AudioSource>();
    if (!source) source = &from.AddComponent<host::AudioSource>();
    source->SetClip(SoundBank::Clip(*from.world(), path));
    source->Play();
}
