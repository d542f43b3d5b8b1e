#pragma once
// Reads back the wave file OpenAL Soft's file backend writes: 8/16-bit integer or 32-bit
// float samples, plain or extensible header, as floats in -1..1, channels interleaved.

#include <string>
#include <vector>

namespace desktop_test {

struct WaveFile {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;

    // False with the reason when the file is missing or not a wave file we understand.
    static bool Read(const std::string& path, WaveFile& out, std::string& error);

    // The loudest sample in frames [first, end) (clamped to the file).
    float Peak(size_t firstFrame = 0, size_t endFrame = static_cast<size_t>(-1)) const;
    // The first frame louder than `threshold`, or frames() when none is.
    size_t FirstLoudFrame(float threshold) const;
    size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    }
};

}  // namespace desktop_test
