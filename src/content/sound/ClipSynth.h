#pragma once
// A small synthesiser for the game's sounds: a mono buffer at a fixed rate into which tones
// (table oscillators with a pitch glide and an envelope), filtered noise and formant-shaped
// voices are mixed. Writes wrap around the end of the buffer, so a clip meant to loop has
// no seam where a ringing note would otherwise be cut off.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/sound/Wavetables.h"

namespace content {

class ClipSynth {
public:
    static constexpr int kRate = 22050;

    using Wave = Wavetables::Wave;

    // Attack, decay, sustain level and release, in seconds; the note holds its sustain from
    // the end of the decay until `duration` ends, then releases.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.1f;
        float sustain = 0.0f;
        float release = 0.05f;
    };

    ClipSynth(const Wavetables& tables, float seconds, std::uint32_t seed = 1);
    // Samples in a buffer of `seconds`: a clip's length, known before it is made.
    static size_t FramesFor(float seconds);

    float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

    // A tone from `start` lasting `duration` (plus its release), gliding from f0 to f1 Hz,
    // with an optional vibrato (depth in semitones at `vibratoHz`).
    void Tone(float start, float duration, float f0, float f1, Wave wave, const Envelope& env,
              float gain, float vibratoDepth = 0.0f, float vibratoHz = 5.0f);
    // Noise through a band from `low` to `high` Hz (0 leaves that side open).
    void Noise(float start, float duration, const Envelope& env, float gain, float low, float high);
    // A voiced vowel: a pulse train from pitch f0 to f1 through two formants that glide from
    // (a1, a2) to (b1, b2) Hz.
    void Vowel(float start, float duration, float f0, float f1, float a1, float a2, float b1,
               float b2, const Envelope& env, float gain);

    // Adds another clip's samples from `start` on (wrapping, as every write does).
    void Mix(const ClipSynth& other, float start, float gain = 1.0f);

    // Multiplies by 1 - depth * (0.5 + 0.5 sin(2 pi rate t)).
    void Tremolo(float rate, float depth);
    // A soft room: echoes every `delay` seconds, each `feedback` times the last, wrapping.
    void Echo(float delay, float feedback);
    // Scales so the loudest sample is `peak`.
    void Normalize(float peak);

    // Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
    static float NoteHz(int midiNote);

private:
    void Add(long index, float value);
    float NextNoise();

    const Wavetables& tables_;
    std::vector<float> samples_;
    std::uint32_t noise_;
};

}  // namespace content
