#pragma once
// A sound in memory: interleaved float samples in -1..1 at a sample rate, mono or stereo.

#include <string>
#include <vector>

namespace host {

class AudioClip {
public:
    AudioClip(std::string clipName, int sampleRate, int channels, std::vector<float> samples)
        : name(std::move(clipName)),
          sampleRate_(sampleRate > 0 ? sampleRate : 1),
          channels_(channels > 0 ? channels : 1),
          samples_(std::move(samples)) {}

    std::string name;
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<float>& samples() const { return samples_; }
    // Samples per channel.
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    // Seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }

private:
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace host
