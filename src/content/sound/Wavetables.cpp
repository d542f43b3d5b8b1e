#include "content/sound/Wavetables.h"

#include <cmath>

#include "host/Math.h"

namespace content {
namespace {

// Harmonic amplitudes of each shape; band-limited so high notes do not alias at 22 kHz.
std::vector<float> Harmonics(Wavetables::Wave wave) {
    switch (wave) {
        case Wavetables::Wave::Sine:
            return {1.0f};
        case Wavetables::Wave::Triangle:
            return {1.0f, 0.0f, -1.0f / 9, 0.0f, 1.0f / 25, 0.0f, -1.0f / 49};
        case Wavetables::Wave::Square:
            return {1.0f, 0.0f, 1.0f / 3, 0.0f, 1.0f / 5, 0.0f, 1.0f / 7, 0.0f, 1.0f / 9};
        case Wavetables::Wave::Saw:
            return {1.0f,     1.0f / 2, 1.0f / 3, 1.0f / 4,  1.0f / 5,  1.0f / 6,
                    1.0f / 7, 1.0f / 8, 1.0f / 9, 1.0f / 10, 1.0f / 11, 1.0f / 12};
        // A soft electric-piano / bell colour and a mellow organ.
        case Wavetables::Wave::Bell:
            return {1.0f, 0.45f, 0.0f, 0.18f, 0.0f, 0.0f, 0.06f};
        case Wavetables::Wave::Organ:
            return {1.0f, 0.5f, 0.25f, 0.12f};
        case Wavetables::Wave::Count:
            break;
    }
    return {1.0f};
}

}  // namespace

Wavetables::Wavetables() {
    // One cycle of a sine, from which every harmonic is read: sin(2 pi i h / N) is entry
    // i h mod N. Some two thousand sines instead of eighty thousand (milliseconds in a browser).
    std::vector<float> sine(kSize);
    for (int i = 0; i < kSize; ++i)
        sine[static_cast<size_t>(i)] = static_cast<float>(
            std::sin(2.0 * static_cast<double>(host::kPi) * static_cast<double>(i) / kSize));
    for (size_t w = 0; w < tables_.size(); ++w) {
        const auto harmonics = Harmonics(static_cast<Wave>(w));
        std::vector<float>& table = tables_[w];
        table.assign(kSize + 1, 0.0f);
        float peak = 0.0f;
        for (int i = 0; i <= kSize; ++i) {
            float v = 0.0f;
            for (size_t h = 0; h < harmonics.size(); ++h)
                v += harmonics[h] * sine[(static_cast<size_t>(i) * (h + 1)) % kSize];
            table[static_cast<size_t>(i)] = v;
            peak = std::fmax(peak, std::fabs(v));
        }
        for (float& v : table) v /= peak;
    }
}

}  // namespace content
