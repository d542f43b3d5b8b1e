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

    // The shape at `phase`, a fraction of a cycle in [0, 1). Inline: synthesis calls it for
    // every sample of every note.
    float Sample(Wave wave, float phase) const {
        const float f = phase * kSize;
        const auto i = static_cast<std::size_t>(f) & (kSize - 1);
        const float t = f - static_cast<float>(static_cast<int>(f));
        const float* table = tables_[static_cast<std::size_t>(wave)].data();
        return table[i] + (table[i + 1] - table[i]) * t;
    }

private:
    static constexpr int kSize = 2048;
    std::array<std::vector<float>, static_cast<std::size_t>(Wave::Count)> tables_;
};

}  // namespace content
