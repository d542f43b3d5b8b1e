#pragma once
// Makes the world's audio sources heard through OpenAL: one voice per running source, started
// again whenever the source's play count moves on (so Play restarts its clip), stopped when the
// source stops or goes away, with its loop, mute and volume kept in step (told to OpenAL only
// when they change: a browser's OpenAL does work for every call). Clips become OpenAL buffers
// the first time they are played; a clip made in pieces is made a piece a frame, and its
// buffers are made from the frame after its last piece, one a frame (a sound effect has one, a
// music track a few). It starts in the frame its last buffer is made. One clip is worked on a
// frame, the shortest first, and none after a voice is set going: an effect played in the
// frame the music starts is heard at once, and the music's piece waits for the next frame
// rather than adding to the effect's. While a scene is being built behind the curtain, clips
// longer than a buffer wait for it to come to life. A frame with no clip to work on gives a voice to a source that has none yet, or else
// makes a piece of an effect that a source holds but has not played (its own or one of the
// scene being built), so that its first play is heard at once without being made, or its
// voice set up, in that frame (a source played before gets its voice at once).
// Opening the device plays a moment of silence: a browser lets sound start only in a touch,
// and the first play's setting up is paid there rather than in a frame.
// Without a device every call is a no-op.

#include <memory>
#include <string>
#include <unordered_map>

#include "host/Object.h"
#include "platform/shared/AlObject.h"
#include "platform/shared/AudioDevice.h"
#include "platform/shared/ClipBuffers.h"

namespace host {
class AudioClip;
class AudioSource;
class Log;
class World;
}  // namespace host

namespace desktop {

class SoundPlayer {
public:
    // Long clips are split into buffers of at most this many seconds.
    explicit SoundPlayer(float secondsPerBuffer = ClipBuffers::kSecondsPerBuffer)
        : secondsPerBuffer_(secondsPerBuffer) {}
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Opens the default device; without one, writes one line and stays silent.
    void Open(host::Log& log);
    void Close();
    bool silent() const { return !device_.isOpen(); }

    void Sync(host::World& world);
    // Voices sounding now, and how far into its clip a source's voice is (-1 without one).
    int playingVoices() const;
    float VoiceTime(const host::AudioSource& source) const;

private:
    struct Voice {
        host::Ref<host::AudioSource> owner;
        AlSource source;
        unsigned playCount = 0;
        const host::AudioClip* clip = nullptr;
        bool started = false;
        bool bound = false;            // buffers attached: it may be sounding
        bool waitedForPieces = false;  // a piece of the clip was made for it, and more were due
        float queueStart = 0.0f;       // seconds into the clip of its first queued buffer
        // What OpenAL was last told (at first, a new source's own).
        int looping = AL_FALSE;
        float gain = 1.0f;
    };
    using Voices = std::unordered_map<const host::AudioSource*, Voice>;
    Voices::iterator AddVoice(host::AudioSource& source);
    ClipBuffers& BuffersFor(const std::shared_ptr<host::AudioClip>& clip);
    // `mayMake`: whether a clip may be worked on this frame, cleared once one was or a voice
    // was set going;
    // `building`: whether a scene is being built.
    void Update(host::AudioSource& source, Voice& voice, bool& mayMake, bool building);
    // Tells OpenAL the source's loop and level where they differ from what it was told.
    static void Apply(const host::AudioSource& source, Voice& voice);
    static void Silence(Voice& voice);
    void MakeAhead(host::World& world);
    void PlaySilence();
    void ForgetGoneClips();

    // Declared first so that it closes after every buffer and source is freed.
    AudioDevice device_;
    float secondsPerBuffer_;
    std::unordered_map<const host::AudioClip*, ClipBuffers> buffers_;
    Voices voices_;
    AlBuffer silence_;
    AlSource silenceSource_;
};

}  // namespace desktop
