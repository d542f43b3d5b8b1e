/*
 * Renders sound by adding into one float buffer, where positions past either end wrap round. Tone,
 * Noise and Vowel turn times into sample counts, shape their source with an EnvelopeCurve and add
 * the product; Tone does so through a ToneWriter. Tremolo, Echo and Normalize instead rework
 * whatever the buffer holds, so they come after the writes they should affect. Noise and Vowel
 * draw on one shared noise state, so the order of those calls changes the samples.
 */
#include "content/sound/ClipSynth.h"

#include <algorithm>
#include <cmath>

#include "host/Math.h"

namespace content {
namespace {

constexpr float kDt = 1.0f / ClipSynth::kRate;

// Two-pole band-pass (constant peak gain) whose centre can move between blocks.
class Resonator {
public:
    // The centre is held between 20 Hz and 0.45 of the rate, which keeps w below pi and the filter
    // stable. Only the coefficients change, so the history carries over and a retune mid-note
    // doesn't restart the filter.
    void Tune(float hz, float bandwidth) {
        const float w =
            2.0f * host::kPi * std::clamp(hz, 20.0f, ClipSynth::kRate * 0.45f) / ClipSynth::kRate;
        const float q = std::max(hz / std::max(bandwidth, 1.0f), 0.5f);
        const float alpha = std::sin(w) / (2.0f * q);
        const float a0 = 1.0f + alpha;
        b0_ = alpha / a0;
        a1_ = -2.0f * std::cos(w) / a0;
        a2_ = (1.0f - alpha) / a0;
    }
    float Step(float x) {
        const float y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float b0_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// An envelope laid out in samples, read without divisions (it runs for every sample).
class EnvelopeCurve {
public:
    // The members are initialised in their declared order, which matters: decayEnd_ reads attack_,
    // and invDecay_ reads both. A stage of zero samples counts as one in its inverse, so nothing
    // divides by zero.
    EnvelopeCurve(const ClipSynth::Envelope& env, float duration)
        : attack_(Samples(env.attack)),
          decayEnd_(attack_ + Samples(env.decay)),
          hold_(Samples(duration)),
          sustain_(env.sustain),
          invAttack_(1.0f / static_cast<float>(std::max(attack_, 1L))),
          invDecay_(1.0f / static_cast<float>(std::max(decayEnd_ - attack_, 1L))),
          invRelease_(1.0f / static_cast<float>(std::max(Samples(env.release), 1L))) {
        // The release falls from the level reached when the note ends, not from sustain_. With a
        // 0.1 s attack and a 0.05 s duration it starts near 0.5, so there is no jump.
        released_ = Held(hold_);
    }
    // Samples from the start to the end of the release.
    long length(const ClipSynth::Envelope& env) const { return hold_ + Samples(env.release); }

    float At(long i) const {
        if (i <= hold_) return Held(i);
        return released_ * std::max(0.0f, 1.0f - static_cast<float>(i - hold_) * invRelease_);
    }

private:
    static long Samples(float seconds) {
        return std::lround(std::max(seconds, 0.0f) * ClipSynth::kRate);
    }
    float Held(long i) const {
        if (i < attack_) return static_cast<float>(i) * invAttack_;
        if (i < decayEnd_)
            return 1.0f + (sustain_ - 1.0f) * static_cast<float>(i - attack_) * invDecay_;
        return sustain_;
    }

    long attack_, decayEnd_, hold_;
    float sustain_, invAttack_, invDecay_, invRelease_;
    float released_ = 0.0f;
};

// One-pole smoothing coefficient for a corner frequency.
float OnePole(float hz) {
    return 1.0f - std::exp(-2.0f * host::kPi * hz * kDt);
}

}  // namespace

// Xorshift never leaves zero, so a zero seed becomes 1.
ClipSynth::ClipSynth(const Wavetables& tables, float seconds, std::uint32_t seed)
    : tables_(tables),
      samples_(FramesFor(seconds), 0.0f),
      noise_(seed ? seed : 1) {}

ClipSynth::ClipSynth(const Wavetables& tables, std::vector<float> samples, std::uint32_t seed)
    : tables_(tables), samples_(std::move(samples)), noise_(seed ? seed : 1) {}

size_t ClipSynth::FramesFor(float seconds) {
    return static_cast<size_t>(std::max(seconds, kDt) * kRate);
}

float ClipSynth::NoteHz(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

void ClipSynth::Add(long index, float value) {
    const long n = static_cast<long>(samples_.size());
    // % keeps the sign of the index, hence the second turn: with n = 100, index -3 gives -3, then
    // 97.
    samples_[static_cast<size_t>(((index % n) + n) % n)] += value;
}

float ClipSynth::NextNoise() {
    // xorshift32: cheap, and the same on every machine.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // The top 24 bits fit a float exactly and map to [-1, 1).
    return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void ClipSynth::Tone(float start, float duration, float f0, float f1, Wave wave,
                     const Envelope& env, float gain, float vibratoDepth, float vibratoHz) {
    ToneWriter writer(*this, start, duration, f0, f1, wave, env, gain, vibratoDepth, vibratoHz);
    writer.Write(writer.length());
}

// f0 and f1 must be above zero, since the glide multiplies by a root of their ratio: 90 to 45 Hz
// over 0.14 s is 3087 samples, each step about 0.99978 times the last.
ClipSynth::ToneWriter::ToneWriter(ClipSynth& into, float start, float duration, float f0, float f1,
                                  Wave wave, const Envelope& env, float gain, float vibratoDepth,
                                  float vibratoHz)
    : into_(into),
      env_(env),
      duration_(duration),
      gain_(gain),
      // Vibrato small enough that 2^x is its first-order term.
      vibrato_(vibratoDepth * std::log(2.0f) / 12.0f),
      vibratoHz_(vibratoHz),
      wave_(wave),
      count_(EnvelopeCurve(env, duration).length(env)),
      glideSamples_(std::max(1L, std::lround(duration * kRate))),
      hz_(f0) {
    // Glide in pitch, not frequency, so a falling cry sounds even: one ratio per sample.
    glideStep_ = std::pow(f1 / f0, 1.0f / static_cast<float>(glideSamples_));
    const long n = static_cast<long>(into.samples_.size());
    const long first = std::lround(start * kRate);
    at_ = ((first % n) + n) % n;
}

// i_, at_, the pitch and both phases live in the writer, so each call resumes where the last
// stopped. The curve holds no position and can be rebuilt every time.
void ClipSynth::ToneWriter::Write(size_t samples) {
    const EnvelopeCurve curve(env_, duration_);
    const Wavetables& tables = into_.tables_;
    std::vector<float>& out = into_.samples_;
    const long n = static_cast<long>(out.size());
    const long end = std::min(count_, i_ + static_cast<long>(samples));
    for (; i_ < end; ++i_) {
        float step = hz_ * kDt;
        if (vibrato_ != 0.0f) {
            step *= 1.0f + vibrato_ * tables.Sample(Wave::Sine, vibratoPhase_);
            vibratoPhase_ += vibratoHz_ * kDt;
            if (vibratoPhase_ >= 1.0f) vibratoPhase_ -= 1.0f;
        }
        phase_ += step;
        if (phase_ >= 1.0f) phase_ -= std::floor(phase_);
        // The glide ends with the duration; the release rings on at the pitch reached, about f1.
        if (i_ < glideSamples_) hz_ *= glideStep_;
        out[static_cast<size_t>(at_)] += gain_ * curve.At(i_) * tables.Sample(wave_, phase_);
        if (++at_ == n) at_ = 0;
    }
}

void ClipSynth::Noise(float start, float duration, const Envelope& env, float gain, float low,
                      float high) {
    const long first = std::lround(start * kRate);
    const EnvelopeCurve curve(env, duration);
    const long count = curve.length(env);
    // An open side needs no branch in the loop: a low-pass of 1 passes its input straight through,
    // and a high-pass of 0 leaves hp1 and hp2 at zero, so nothing is taken away.
    const float lowPass = high > 0.0f ? OnePole(high) : 1.0f;
    const float highPass = low > 0.0f ? OnePole(low) : 0.0f;
    float lp1 = 0.0f, lp2 = 0.0f, hp1 = 0.0f, hp2 = 0.0f;
    for (long i = 0; i < count; ++i) {
        // Two poles each side for a gentler, less hissy band.
        lp1 += lowPass * (NextNoise() - lp1);
        lp2 += lowPass * (lp1 - lp2);
        hp1 += highPass * (lp2 - hp1);
        hp2 += highPass * (hp1 - hp2);
        Add(first + i, gain * curve.At(i) * (lp2 - hp2));
    }
}

void ClipSynth::Vowel(float start, float duration, float f0, float f1, float a1, float a2, float b1,
                      float b2, const Envelope& env, float gain) {
    const long first = std::lround(start * kRate);
    const EnvelopeCurve curve(env, duration);
    const long count = curve.length(env);
    Resonator first1, second;
    float phase = 0.0f;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * kDt;
        // k reaches 1 at the end of the duration and stays there, so the release keeps the final
        // pitch and vowel.
        const float k = duration > 0.0f ? std::min(t / duration, 1.0f) : 1.0f;
        // Tuning takes a sine and a cosine, so it is done every 32 samples, about 1.5 ms. The turn
        // at i = 0 is needed too, as the coefficients are zero until then.
        if (i % 32 == 0) {
            first1.Tune(a1 + (b1 - a1) * k, 90.0f);
            second.Tune(a2 + (b2 - a2) * k, 120.0f);
        }
        // A slight waver in pitch keeps the voice from sounding like a machine.
        const float hz =
            (f0 + (f1 - f0) * k) * (1.0f + 0.012f * std::sin(2.0f * host::kPi * 6.0f * t));
        phase += hz * kDt;
        phase -= std::floor(phase);
        const float source = tables_.Sample(Wave::Saw, phase) + 0.05f * NextNoise();
        const float voiced = first1.Step(source) + 0.6f * second.Step(source);
        Add(first + i, gain * curve.At(i) * voiced);
    }
}

void ClipSynth::Mix(const ClipSynth& other, float start, float gain) {
    MixRange(other, start, gain, 0, other.samples_.size());
}

void ClipSynth::MixRange(const ClipSynth& other, float start, float gain, size_t from,
                         size_t to) {
    const long n = static_cast<long>(samples_.size());
    // Adding `from` to the start puts each run where a whole mix would: in a buffer of 100 with
    // the start at 90, sample 20 lands at 10.
    const long first = std::lround(start * kRate) + static_cast<long>(from % samples_.size());
    long at = ((first % n) + n) % n;
    for (size_t i = from; i < to; ++i) {
        samples_[static_cast<size_t>(at)] += gain * other.samples_[i];
        if (++at == n) at = 0;
    }
}

void ClipSynth::Tremolo(float rate, float depth) {
    for (size_t i = 0; i < samples_.size(); ++i) {
        const float cycles = rate * static_cast<float>(i) * kDt;
        const float phase = cycles - std::floor(cycles);
        samples_[i] *= 1.0f - depth * (0.5f + 0.5f * tables_.Sample(Wave::Sine, phase));
    }
}

void ClipSynth::Echo(float delay, float feedback) {
    EchoRange(delay, feedback, 0, samples_.size());
}

// Runs must go in rising order, because the pass works in place and each echo feeds the next: with
// feedback 0.22, a 1 at sample 0 leaves 0.22 at d and 0.0484 at 2d. Echoes that wrap to the start
// fall on samples already passed and aren't repeated.
void ClipSynth::EchoRange(float delay, float feedback, size_t from, size_t to) {
    const auto d = static_cast<size_t>(std::max(1L, std::lround(delay * kRate)));
    const size_t n = samples_.size();
    if (d >= n) return;
    // Round the buffer once, starting after the first echo, so the end's echoes reach the
    // start of a loop: sample k's echo lands d after it.
    size_t at = (from + d) % n;
    for (size_t k = from; k < to; ++k) {
        samples_[at] += feedback * samples_[k];
        if (++at == n) at = 0;
    }
}

void ClipSynth::Normalize(float peak) {
    Scale(peak, Loudest(0, samples_.size()), 0, samples_.size());
}

float ClipSynth::Loudest(size_t from, size_t to) const {
    float loudest = 0.0f;
    for (size_t i = from; i < to; ++i) loudest = std::max(loudest, std::fabs(samples_[i]));
    return loudest;
}

// `loudest` has to be measured over the whole clip before the first run is scaled, else runs get
// different gains. A silent clip stays silent rather than dividing by zero.
void ClipSynth::Scale(float peak, float loudest, size_t from, size_t to) {
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (size_t i = from; i < to; ++i) samples_[i] *= scale;
}

}  // namespace content
