/*
 * Assembles a sound controller with its sources and silent clips in the given world. The
 * constructor creates the object switched off, fills the controller's fields, then switches it on;
 * the two static helpers make a clip and name the one on a source.
 */
#include "support/SoundRig.h"

#include <vector>

#include "host/AudioClip.h"
#include "host/AudioSource.h"
#include "host/SceneObject.h"
#include "menus/SoundController.h"

namespace {
constexpr int kSampleRate = 100;

// Without a clip the source starts empty, as the Tools and Music sources do.
host::AudioSource& AddSource(host::SceneObject& parent, const std::string& name,
                             std::shared_ptr<host::AudioClip> clip = nullptr) {
    host::SceneObject& child = parent.CreateChild(name);
    return child.AddComponent<host::AudioSource>(std::move(clip));
}
}  // namespace

SoundRig::SoundRig(host::World& world, int toolClips, int musicTracks) {
    object = &world.CreateObject("SoundController");
    // Built switched off, so the controller's creation sees its authored fields.
    object->SetActive(false);
    sound = &object->AddComponent<SoundController>();
    sound->audioSourceForSounds = &AddSource(*object, "Tools");
    sound->backgroundaudio = &AddSource(*object, "Music");
    sound->facePainAudio = &AddSource(*object, "Pain", Clip("Pain"));
    sound->buttonClick = &AddSource(*object, "Click", Clip("Click"));
    sound->timerSound = &AddSource(*object, "Timer", Clip("Tick"));
    // Names carry the index, so a test can tell which entry was chosen: nine clips give Tool0 to
    // Tool8.
    for (int i = 0; i < toolClips; ++i)
        sound->SoundClip.push_back(Clip("Tool" + std::to_string(i)));
    for (int i = 0; i < musicTracks; ++i) {
        sound->backgroundAudioClip.push_back(Clip("Track" + std::to_string(i)));
    }
    sound->winAudioClip = Clip("Win");
    sound->LooseAudioClip = Clip("Lose");
    sound->coinAddClip = Clip("CoinAdd");
    sound->coinRemoveClp = Clip("CoinRemove");
    // Must stay last: fields set after this point would come too late for the controller's
    // creation.
    object->SetActive(true);
}

std::shared_ptr<host::AudioClip> SoundRig::Clip(const std::string& name) {
    // One second at 100 samples a second gives 100 zeroed floats.
    const auto samples = static_cast<size_t>(kClipSeconds * static_cast<float>(kSampleRate));
    return std::make_shared<host::AudioClip>(name, kSampleRate, 1, std::vector<float>(samples));
}

std::string SoundRig::ClipOn(const host::AudioSource& source) {
    return source.clip() ? source.clip()->name : std::string();
}
