#pragma once
// A sound in memory: interleaved float samples in -1..1 at a sample rate, mono or stereo.
// A clip may be made on first use: it is given its length up front and a maker that writes
// the samples when something first asks for them (the backend, to play it). A game without
// sound, or a clip never played, costs no synthesis; its length is known all the same. A long
// clip's maker may work in pieces, so a backend can spread the making over frames.

#include <functional>
#include <string>
#include <vector>

namespace host {

class AudioClip {
public:
    // Makes the samples (exactly the promised frames times the channels) into its argument,
    // in one call or a piece per call: true once they are whole.
    using Maker = std::function<bool(std::vector<float>& samples)>;

    AudioClip(std::string clipName, int sampleRate, int channels, std::vector<float> samples)
        : name(std::move(clipName)),
          sampleRate_(sampleRate > 0 ? sampleRate : 1),
          channels_(channels > 0 ? channels : 1),
          frames_(samples.size() / static_cast<size_t>(channels_)),
          samples_(std::move(samples)) {}
    AudioClip(std::string clipName, int sampleRate, int channels, size_t frames, Maker maker)
        : name(std::move(clipName)),
          sampleRate_(sampleRate > 0 ? sampleRate : 1),
          channels_(channels > 0 ? channels : 1),
          frames_(frames),
          maker_(std::move(maker)) {}

    std::string name;
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Made (whole) on the first call for a clip made on first use; the same every call after.
    const std::vector<float>& samples() const;
    // Makes one more piece of the samples; true once they are whole.
    bool MakePiece() const;
    // Whether the samples are whole.
    bool made() const { return !maker_; }
    // Samples per channel.
    size_t frames() const { return frames_; }
    // Seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }

private:
    int sampleRate_;
    int channels_;
    size_t frames_;
    // Filled (and the maker let go once they are whole) as they are made.
    mutable std::vector<float> samples_;
    mutable Maker maker_;
};

}  // namespace host
