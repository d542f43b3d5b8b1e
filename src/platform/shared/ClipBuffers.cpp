/*
 * Splits a clip into a number of buffers settled in the constructor, fills one at each MakeNext
 * and hands the finished run to a source in AttachFrom. AttachFrom needs the whole run made, since
 * it chooses between a static buffer and a queue by how many buffers exist. Sizes count single
 * samples, so a stereo frame counts as two.
 */
#include "platform/shared/ClipBuffers.h"

#include <algorithm>
#include <cstdint>

#include "host/AudioClip.h"

namespace desktop {

namespace {

// AL_EXT_float32's formats.
constexpr ALenum kMonoFloat32 = 0x10010;
constexpr ALenum kStereoFloat32 = 0x10011;

}  // namespace

// A buffer holds whole frames, at least one, so a stereo pair is never split. Three seconds of
// mono at 22050 Hz make 66150 samples. The duration is worked back from the truncated count, so
// the buffer starts AttachFrom computes match the samples.
ClipBuffers::ClipBuffers(const std::shared_ptr<host::AudioClip>& clip, float secondsPerBuffer,
                         bool floats)
    : clip_(clip),
      samplesPerBuffer_(
          std::max(static_cast<size_t>(secondsPerBuffer * static_cast<float>(clip->sampleRate())),
                   size_t{1}) *
          static_cast<size_t>(clip->channels())),
      secondsPerBuffer_(
          static_cast<float>(samplesPerBuffer_ / static_cast<size_t>(clip->channels())) /
          static_cast<float>(clip->sampleRate())),
      floats_(floats) {
    const size_t samples = clip->frames() * static_cast<size_t>(clip->channels());
    // Rounds up: 150000 samples in buffers of 66150 need 3. A clip without samples still gets one
    // buffer.
    due_ = std::max<size_t>((samples + samplesPerBuffer_ - 1) / samplesPerBuffer_, 1);
    buffers_.reserve(due_);
}

bool ClipBuffers::MakeNext(const host::AudioClip& clip) {
    if (buffers_.size() < due_) {
        const std::vector<float>& samples = clip.samples();
        const size_t first = std::min(buffers_.size() * samplesPerBuffer_, samples.size());
        // The last buffer runs to the end of the samples, and the limits keep the range inside the
        // vector if it holds fewer than the frame count promised.
        const size_t end = buffers_.size() + 1 == due_
                               ? samples.size()
                               : std::min(first + samplesPerBuffer_, samples.size());
        AlBuffer buffer = AlBuffer::Make();
        Fill(buffer.id(), samples.data() + first, end - first, clip.channels(), clip.sampleRate(),
             floats_);
        buffers_.push_back(std::move(buffer));
    }
    return buffers_.size() == due_;
}

void ClipBuffers::Fill(ALuint buffer, const float* samples, size_t count, int channels,
                       int sampleRate, bool floats) {
    const bool stereo = channels == 2;
    if (floats) {
        alBufferData(buffer, stereo ? kStereoFloat32 : kMonoFloat32, samples,
                     static_cast<ALsizei>(count * sizeof(float)), sampleRate);
        return;
    }
    // Samples are clamped before scaling, since a value beyond 1 would not fit in 16 bits.
    std::vector<std::int16_t> pcm(count);
    std::transform(samples, samples + count, pcm.begin(), [](float s) {
        return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    });
    alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), sampleRate);
}

float ClipBuffers::AttachFrom(ALuint source, float seconds, bool loop) const {
    // With four 3-second buffers and 7.5 seconds asked for, first is 2, its start is 6 and the
    // seek is 1.5; a looping source queues 2, 3, 0, 1. A negative time counts as zero, and one
    // past the end falls in the last buffer.
    const size_t first =
        std::min(static_cast<size_t>(std::max(seconds, 0.0f) / secondsPerBuffer_), due_ - 1);
    const float firstStart = static_cast<float>(first) * secondsPerBuffer_;
    // One buffer stays a plain (static) one, which the browser loops natively.
    if (buffers_.size() == 1) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_.front().id()));
    } else {
        std::vector<ALuint> ids;
        ids.reserve(buffers_.size());
        for (size_t i = first; i < buffers_.size(); ++i) ids.push_back(buffers_[i].id());
        if (loop)
            for (size_t i = 0; i < first; ++i) ids.push_back(buffers_[i].id());
        alSourceQueueBuffers(source, static_cast<ALsizei>(ids.size()), ids.data());
    }
    if (seconds > firstStart) alSourcef(source, AL_SEC_OFFSET, seconds - firstStart);
    return firstStart;
}

}  // namespace desktop
