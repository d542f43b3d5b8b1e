#pragma once
// A clip's samples as OpenAL buffers of at most a set duration, made one per call. A sound effect
// fits in one, made at once; a music track is a run of them, so that no frame pays for handing
// the whole track over (the browser's OpenAL copies every sample into Web Audio as it is given).
// The run is queued on a source in order, and a looping source goes round the whole queue.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/shared/AlObject.h"

namespace host {
class AudioClip;
}

namespace desktop {

class ClipBuffers {
public:
    // The longest buffer: for the game's mono clips at 22050 Hz, about half a millisecond's
    // conversion and copy in a browser (a millisecond or two for the first of a session).
    static constexpr float kSecondsPerBuffer = 3.0f;

    // `floats`: the device takes float samples as they are (else they become 16-bit).
    ClipBuffers(const std::shared_ptr<host::AudioClip>& clip, float secondsPerBuffer, bool floats);

    bool IsFor(const std::shared_ptr<host::AudioClip>& clip) const { return clip_.lock() == clip; }
    bool expired() const { return clip_.expired(); }
    // Makes the next buffer from the clip's (whole) samples; true once every buffer is made.
    bool MakeNext(const host::AudioClip& clip);
    bool made() const { return buffers_.size() == due_; }
    // Gives the buffers, in order, to a stopped source that has none, to be heard from
    // `seconds` into the clip: the queue starts at the buffer that moment falls in (a looping
    // source's goes round to those before it), and what is left is a seek within that one.
    // The browser's OpenAL fails on a seek past a queue's first buffer, and stops the page's
    // frames with it. Returns the seconds into the clip of the first buffer queued.
    float AttachFrom(ALuint source, float seconds, bool loop) const;
    // Fills `buffer` with samples of a clip's layout, as float or 16-bit samples.
    static void Fill(ALuint buffer, const float* samples, size_t count, int channels,
                     int sampleRate, bool floats);

private:
    std::weak_ptr<host::AudioClip> clip_;
    size_t samplesPerBuffer_;
    float secondsPerBuffer_;
    size_t due_;
    bool floats_;
    std::vector<AlBuffer> buffers_;
};

}  // namespace desktop
