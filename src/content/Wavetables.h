#pragma once
// One cycle of each oscillator shape, sampled once and shared by every synthesiser, so a
// tone costs a table read per sample rather than a sum of sines.

#include <array>
#include <cstddef>
#include <vector>

namespace content {

class Wavetables {
public:
    enum class Wave { Sine, Triangle, Square, Saw, Bell, Organ, Count };

    Wavetables();

    // The shape at `phase` cycles (any real number; only the fraction counts).
    float Sample(Wave wave, float phase) const;

private:
    static constexpr int kSize = 2048;
    std::array<std::vector<float>, static_cast<std::size_t>(Wave::Count)> tables_;
};

}  // namespace content
