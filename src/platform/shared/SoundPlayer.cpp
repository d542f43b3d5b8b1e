#include "platform/shared/SoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "host/Audio.h"
#include "host/AudioClip.h"
#include "host/AudioSource.h"
#include "host/Log.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace desktop {

SoundPlayer::~SoundPlayer() {
    Close();
}

void SoundPlayer::Open(host::Log& log) {
    std::string error;
    if (!device_.Open(error)) {
        log.Write("Sound is off: " + error);
        return;
    }
    PlaySilence();
}

void SoundPlayer::PlaySilence() {
    // A hundredth of a second, mono at the game's rate, like the clips the voices play.
    constexpr int kRate = 22050;
    const std::vector<float> quiet(kRate / 100, 0.0f);
    silence_ = AlBuffer::Make();
    ClipBuffers::Fill(silence_.id(), quiet.data(), quiet.size(), 1, kRate, device_.takesFloats());
    silenceSource_ = AlSource::Make();
    alSourcei(silenceSource_.id(), AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(silenceSource_.id(), AL_BUFFER, static_cast<ALint>(silence_.id()));
    alSourcePlay(silenceSource_.id());
}

void SoundPlayer::Close() {
    voices_.clear();
    buffers_.clear();
    silenceSource_.Reset();
    silence_.Reset();
    device_.Close();
}

ClipBuffers& SoundPlayer::BuffersFor(const std::shared_ptr<host::AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end() && it->second.IsFor(clip)) return it->second;
    return buffers_
        .insert_or_assign(clip.get(), ClipBuffers(clip, secondsPerBuffer_, device_.takesFloats()))
        .first->second;
}

void SoundPlayer::Apply(const host::AudioSource& source, Voice& voice) {
    const int looping = source.loop ? AL_TRUE : AL_FALSE;
    if (looping != voice.looping) alSourcei(voice.source.id(), AL_LOOPING, looping);
    voice.looping = looping;
    const float gain = source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
    if (gain != voice.gain) alSourcef(voice.source.id(), AL_GAIN, gain);
    voice.gain = gain;
}

void SoundPlayer::Silence(Voice& voice) {
    if (voice.bound) {
        alSourceStop(voice.source.id());
        alSourcei(voice.source.id(), AL_BUFFER, 0);
    }
    voice.bound = false;
    voice.started = false;
    voice.clip = nullptr;
}

void SoundPlayer::Update(host::AudioSource& source, Voice& voice, bool& mayMake,
                         bool building) {
    const ALuint id = voice.source.id();
    if (source.isPlaying() && source.clip()) {
        const bool restart = !voice.started || voice.playCount != source.playCount() ||
                             voice.clip != source.clip().get();
        if (restart) {
            Silence(voice);
            if (!source.clip()->made() || !BuffersFor(source.clip()).made()) {
                if (!mayMake) return;
                // While a scene is being built, its slices and the preparing of its drawing
                // have the frames' time: a clip longer than a buffer (music) waits.
                if (building && source.clip()->length() > secondsPerBuffer_) return;
                mayMake = false;
            }
            // A clip made in pieces gets one piece a frame and its buffers one a frame from
            // the frame after it is whole; it is heard from where its source has got to
            // meanwhile.
            const bool whole = source.clip()->made();
            if (!source.clip()->MakePiece()) {
                voice.waitedForPieces = true;
                return;
            }
            // The last piece made this frame: the buffers are made from the next.
            if (!whole && voice.waitedForPieces) return;
            voice.waitedForPieces = false;
            ClipBuffers& buffers = BuffersFor(source.clip());
            if (!buffers.MakeNext(*source.clip())) return;
            voice.queueStart = buffers.AttachFrom(id, source.time(), source.loop);
            voice.bound = true;
            Apply(source, voice);
            alSourcePlay(id);
            // A browser sets a voice going in a millisecond or so: that is the frame's share.
            mayMake = false;
            voice.started = true;
            voice.playCount = source.playCount();
            voice.clip = source.clip().get();
        }
        Apply(source, voice);
    } else if (voice.started) {
        Silence(voice);
    }
}

void SoundPlayer::Sync(host::World& world) {
    if (silent()) return;
    const auto& sources = world.Get<host::Audio>().sources();
    std::unordered_set<const host::AudioSource*> running(sources.begin(), sources.end());
    // Sources that stopped running (or were destroyed) fall silent first, so their buffers
    // are free to go.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!running.count(it->first) || it->second.owner.get() != it->first)
            it = voices_.erase(it);
        else
            ++it;
    }
    std::vector<host::AudioSource*> shortestFirst(sources.begin(), sources.end());
    std::stable_sort(shortestFirst.begin(), shortestFirst.end(),
                     [](const host::AudioSource* a, const host::AudioSource* b) {
                         const auto frames = [](const host::AudioSource* s) {
                             return s->clip() ? s->clip()->frames() : size_t{0};
                         };
                         return frames(a) < frames(b);
                     });
    bool mayMake = true;
    const bool building = world.sceneUnderWay() != nullptr;
    for (host::AudioSource* source : shortestFirst) {
        auto it = voices_.find(source);
        if (it == voices_.end()) {
            // One that is not playing gets its voice in a frame with nothing else to do.
            if (!source->isPlaying()) continue;
            it = AddVoice(*source);
        }
        Update(*source, it->second, mayMake, building);
    }
    if (mayMake) MakeAhead(world);
    ForgetGoneClips();
}

SoundPlayer::Voices::iterator SoundPlayer::AddVoice(host::AudioSource& source) {
    Voice voice;
    voice.owner = host::Ref<host::AudioSource>(&source);
    voice.source = AlSource::Make();
    const ALuint id = voice.source.id();
    // Sounds are heard as they are (where the listener is), not placed in the room.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    // A browser sets up a source's panning the first time a buffer is given to it: done now
    // with the silence, not when it is first played.
    alSourcei(id, AL_BUFFER, static_cast<ALint>(silence_.id()));
    alSourcei(id, AL_BUFFER, 0);
    return voices_.emplace(&source, std::move(voice)).first;
}

void SoundPlayer::MakeAhead(host::World& world) {
    std::vector<host::AudioSource*> sources(world.Get<host::Audio>().sources());
    for (host::AudioSource* source : sources)
        if (!voices_.count(source)) {
            AddVoice(*source);
            return;
        }
    if (const host::Scene* scene = world.sceneUnderWay())
        for (const auto& root : scene->roots()) root->GetComponentsInChildren(sources, true);
    const std::shared_ptr<host::AudioClip>* next = nullptr;
    for (const host::AudioSource* source : sources) {
        const std::shared_ptr<host::AudioClip>& clip = source->clip();
        if (!clip || clip->length() > secondsPerBuffer_) continue;
        if (clip->made() && BuffersFor(clip).made()) continue;
        if (!next || clip->frames() < (*next)->frames()) next = &clip;
    }
    if (!next) return;
    // The samples a piece a frame, then from the next frame the buffer, as a first play would.
    const std::shared_ptr<host::AudioClip>& clip = *next;
    if (!clip->made())
        clip->MakePiece();
    else
        BuffersFor(clip).MakeNext(*clip);
}

void SoundPlayer::ForgetGoneClips() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.expired())
            it = buffers_.erase(it);
        else
            ++it;
    }
}

int SoundPlayer::playingVoices() const {
    int n = 0;
    for (const auto& [source, voice] : voices_) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source.id(), AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) ++n;
    }
    return n;
}

float SoundPlayer::VoiceTime(const host::AudioSource& source) const {
    auto it = voices_.find(&source);
    if (it == voices_.end() || !it->second.started) return -1.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(it->second.source.id(), AL_SEC_OFFSET, &seconds);
    const float length = source.clip() ? source.clip()->length() : 0.0f;
    seconds += it->second.queueStart;
    return length > 0.0f ? std::fmod(seconds, length) : seconds;
}

}  // namespace desktop
