/*
 * Playback state for one clip. While enabled the source is listed with the world's Audio, whose
 * frame step calls Advance whenever playing_ is set. Starts, stops and clip changes call Changed,
 * so a backend comparing playbackVersion notices them.
 */
#include "host/AudioSource.h"

#include <cmath>

#include "host/Audio.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace host {

AudioSource::~AudioSource() {
    // The world tears down without disable hooks.
    if (audio_) audio_->Remove(*this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
    if (audio_) audio_->Changed();
}

void AudioSource::Play() {
    if (!audio_) {
        if (World* w = object().world())
            w->log().Write("Can not play a disabled audio source on '" + object().name() + "'");
        return;
    }
    if (!clip_) return;
    playing_ = true;
    time_ = 0.0f;
    ++playCount_;
    audio_->Changed();
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    time_ = 0.0f;
    if (audio_) audio_->Changed();
}

void AudioSource::OnEnable() {
    audio_ = &world().Get<Audio>();
    audio_->Add(*this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Must come before audio_ is cleared: Stop bumps the version through that pointer.
    Stop();
    if (audio_) audio_->Remove(*this);
    audio_ = nullptr;
}

void AudioSource::Advance(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    time_ += seconds;
    if (time_ < length) return;
    if (loop && length > 0.0f) {
        // Keeps the overshoot so the loop stays in time: 2.1 s into a 2 s clip becomes 0.1 s.
        time_ = std::fmod(time_, length);
        return;
    }
    Stop();
}

}  // namespace host
