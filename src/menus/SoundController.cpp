/*
 * Routes each kind of sound to an audio source and keeps the sound and music switches. Tool
 * methods pick a position in SoundClip and go through PlayToolOneShot or PlayToolLoop to one
 * shared source, so a new tool clip replaces the one before it. Background tracks, jingles and
 * coin sounds share the music source in the same way. Flipping a switch mutes its sources and
 * stores the new state in the settings.
 */
#include "menus/SoundController.h"

#include "core/KeepFirst.h"
#include "core/Utility.h"
#include "host/AudioSource.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/World.h"

namespace {
// Positions in SoundClip.
constexpr size_t kRazor = 1;
constexpr size_t kTrimmer = 2;
constexpr size_t kScissor = 3;
constexpr size_t kTowel = 4;
constexpr size_t kPerfume = 5;
constexpr size_t kComb = 6;
constexpr size_t kAfterShaving = 7;
constexpr size_t kShower = 8;

// The test comes before any change, so a missing source or clip leaves the current playback as it
// was.
void PlayFromStart(host::AudioSource* source, std::shared_ptr<host::AudioClip> clip, bool loop) {
    if (!source || !clip) return;
    source->loop = loop;
    source->SetClip(std::move(clip));
    source->Play();
}

void SetMute(const host::Ref<host::AudioSource>& source, bool mute) {
    if (host::AudioSource* s = source.get()) s->mute = mute;
}

void Stop(const host::Ref<host::AudioSource>& source) {
    if (host::AudioSource* s = source.get()) s->Stop();
}
}  // namespace

void SoundController::OnCreate() {
    KeepFirst(*this, instance);
}

// With three clips in the list, index 3 gives null, which PlayFromStart ignores, so a short list
// leaves a tool silent.
std::shared_ptr<host::AudioClip> SoundController::ToolClip(size_t index) const {
    return index < SoundClip.size() ? SoundClip[index] : nullptr;
}

// Nothing asks isPlaying here, so a one-shot takes the source over from a tool loop.
void SoundController::PlayToolOneShot(size_t index) {
    PlayFromStart(audioSourceForSounds.get(), ToolClip(index), false);
}

void SoundController::PlayToolLoop(bool value, size_t index) {
    host::AudioSource* source = audioSourceForSounds.get();
    if (!source) return;
    if (!value) {
        // The index plays no part in stopping: the shared source goes quiet whichever tool started
        // it.
        source->Stop();
        return;
    }
    // Whatever already sounds on the shared source, a one-shot included, keeps playing.
    if (source->isPlaying()) return;
    PlayFromStart(source, ToolClip(index), true);
}

void SoundController::RazorSound() {
    PlayToolOneShot(kRazor);
}
void SoundController::TowelSound() {
    PlayToolOneShot(kTowel);
}
void SoundController::CombSound() {
    PlayToolOneShot(kComb);
}
void SoundController::TrimmerSound(bool value) {
    PlayToolLoop(value, kTrimmer);
}
void SoundController::PerfumeSound(bool value) {
    PlayToolLoop(value, kPerfume);
}
void SoundController::AfterShavingSound(bool value) {
    PlayToolLoop(value, kAfterShaving);
}
void SoundController::ShowerSound(bool value) {
    PlayToolLoop(value, kShower);
}

void SoundController::ScissorSound(bool value) {
    host::AudioSource* source = audioSourceForSounds.get();
    // A press over a sounding source only silences it; the next press starts the loop.
    if (value && source && source->isPlaying()) {
        source->Stop();
        return;
    }
    PlayToolLoop(value, kScissor);
}

void SoundController::StopAudioSourceForSound(bool value) {
    // Only false acts; true leaves the source as it is.
    if (!value) Stop(audioSourceForSounds);
}

void SoundController::FaceCutPain() {
    if (host::AudioSource* s = facePainAudio.get()) s->Play();
}

void SoundController::ButtonClickAudio() {
    if (host::AudioSource* s = buttonClick.get()) s->Play();
}

void SoundController::TimerSound(bool value) {
    host::AudioSource* tick = timerSound.get();
    if (!tick) return;
    // True works as a toggle: a second call while the tick still sounds stops it.
    if (!value || tick->isPlaying()) {
        tick->Stop();
        return;
    }
    tick->Play();
}

// Takes the music source from the background track and turns looping off; BackgroundMusicPlay puts
// a track back.
void SoundController::WinPlaySoud() {
    PlayFromStart(backgroundaudio.get(), winAudioClip, false);
}
void SoundController::looseplaysound() {
    PlayFromStart(backgroundaudio.get(), LooseAudioClip, false);
}
void SoundController::CoinAddSound() {
    PlayFromStart(backgroundaudio.get(), coinAddClip, false);
}
void SoundController::CoinRemoveSound() {
    PlayFromStart(backgroundaudio.get(), coinRemoveClp, false);
}

void SoundController::BackgroundMusicPlay() {
    if (backgroundAudioClip.empty()) return;
    // The result is used as an index unchecked, so Range must leave out its upper bound: 0, 1 or 2
    // for three tracks.
    const int index = world().random().Range(0, static_cast<int>(backgroundAudioClip.size()));
    PlayFromStart(backgroundaudio.get(), backgroundAudioClip[static_cast<size_t>(index)], true);
}

void SoundController::SoundButtonClicked() {
    isSoundOn = !isSoundOn;
    // The music source is not in this list, so jingles and coin sounds follow the music switch
    // instead.
    for (const auto* source : {&audioSourceForSounds, &buttonClick, &timerSound, &facePainAudio}) {
        SetMute(*source, !isSoundOn);
    }
    world().settings().SetInt(Utility::Sound, isSoundOn ? 1 : 0);
}

void SoundController::MusicButtonClicked() {
    isMusicOn = !isMusicOn;
    SetMute(backgroundaudio, !isMusicOn);
    world().settings().SetInt(Utility::Music, isMusicOn ? 1 : 0);
    // Both ways the music source ends up playing, muted or not, from the start of its clip.
    if (host::AudioSource* music = backgroundaudio.get()) {
        music->Play();
        music->loop = true;
    }
}
