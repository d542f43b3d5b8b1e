/*
 * Plays a random clip from snips on the next of its audio sources in turn, unless sound is off or
 * the last snip was less than minimumGap ago.
 */
#include "content/sound/CutSounds.h"

#include "host/AudioSource.h"
#include "host/Random.h"
#include "host/SceneObject.h"
#include "host/Time.h"
#include "host/World.h"
#include "menus/SoundController.h"

void CutSounds::Snip() {
    const SoundController* sound = SoundController::instance.get();
    if (snips.empty() || voiceCount < 1 || (sound && !sound->isSoundOn)) return;
    const double now = world().time().time();
    // The starting value of -1 lets the first snip through at any time.
    if (lastSnip_ >= 0.0 && now - lastSnip_ < minimumGap) return;
    // Voices are added as the cuts first overlap, up to voiceCount.
    if (voices_.size() < static_cast<size_t>(voiceCount) &&
        (voices_.empty() || (voices_[nextVoice_] && voices_[nextVoice_]->isPlaying()))) {
        nextVoice_ = voices_.size();
        voices_.push_back(&object().AddComponent<host::AudioSource>());
    }
    // Once voiceCount sources exist, the next in turn is taken even if it is still playing.
    host::AudioSource* voice = voices_[nextVoice_].get();
    nextVoice_ = (nextVoice_ + 1) % voices_.size();
    if (!voice) return;
    lastSnip_ = now;
    const int pick = world().random().Range(0, static_cast<int>(snips.size()));
    voice->SetClip(snips[static_cast<size_t>(pick)]);
    voice->Play();
}
