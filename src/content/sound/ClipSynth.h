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
    // A buffer laid out already: as long as `samples`.
    ClipSynth(const Wavetables& tables, std::vector<float> samples, std::uint32_t seed = 1);
    // Samples in a buffer of `seconds`: a clip's length, known before it is made.
    static size_t FramesFor(float seconds);

    float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

    // A tone from `start` lasting `duration` (plus its release), gliding from f0 to f1 Hz,
    // with an optional vibrato (depth in semitones at `vibratoHz`).
    void Tone(float start, float duration, float f0, float f1, Wave wave, const Envelope& env,
              float gain, float vibratoDepth = 0.0f, float vibratoHz = 5.0f);

    // A tone written into a synthesiser a run of samples at a time: the same samples as Tone
    // writes at once, however it is split.
    class ToneWriter {
    public:
        ToneWriter(ClipSynth& into, float start, float duration, float f0, float f1, Wave wave,
                   const Envelope& env, float gain, float vibratoDepth = 0.0f,
                   float vibratoHz = 5.0f);
        // Samples from the start to the end of the release.
        size_t length() const { return static_cast<size_t>(count_); }
        bool wavers() const { return vibrato_ != 0.0f; }
        // Writes the next `samples` (or what is left of the tone).
        void Write(size_t samples);

    private:
        ClipSynth& into_;
        Envelope env_;
        float duration_, gain_, vibrato_, vibratoHz_, glideStep_;
        Wave wave_;
        long count_, glideSamples_;
        long i_ = 0, at_;
        float hz_, phase_ = 0.0f, vibratoPhase_ = 0.0f;
    };
    // Noise through a band from `low` to `high` Hz (0 leaves that side open).
    void Noise(float start, float duration, const Envelope& env, float gain, float low, float high);
    // A voiced vowel: a pulse train from pitch f0 to f1 through two formants that glide from
    // (a1, a2) to (b1, b2) Hz.
    void Vowel(float start, float duration, float f0, float f1, float a1, float a2, float b1,
               float b2, const Envelope& env, float gain);

    // Adds another clip's samples from `start` on (wrapping, as every write does).
    void Mix(const ClipSynth& other, float start, float gain = 1.0f);
    // The same for the other's samples [from, to) alone.
    void MixRange(const ClipSynth& other, float start, float gain, size_t from, size_t to);

    // Multiplies by 1 - depth * (0.5 + 0.5 sin(2 pi rate t)).
    void Tremolo(float rate, float depth);
    // A soft room: echoes every `delay` seconds, each `feedback` times the last, wrapping.
    void Echo(float delay, float feedback);
    // The echo's pass over samples [from, to) alone: run over consecutive runs from 0 to the
    // end, it is the same as Echo.
    void EchoRange(float delay, float feedback, size_t from, size_t to);
    // Scales so the loudest sample is `peak`.
    void Normalize(float peak);
    // Normalize's two passes, over [from, to) each: the loudest sample's size, and scaling
    // (by `peak` over the loudest of all, as Normalize does).
    float Loudest(size_t from, size_t to) const;
    void Scale(float peak, float loudest, size_t from, size_t to);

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
