#include "content/sound/SoundLibrary.h"

#include <functional>
#include <optional>

#include "content/sound/ClipSynth.h"
#include "content/sound/MusicComposer.h"
#include "content/sound/Wavetables.h"

namespace content {
namespace {

using Wave = Wavetables::Wave;
using Env = ClipSynth::Envelope;

// Held at full level for the whole note: loops use it so nothing swells at the seam.
const Env kSteady{0.0f, 0.0f, 1.0f, 0.0f};
const Env kTick{0.0005f, 0.02f, 0.0f, 0.01f};

float MidiHz(int midi) {
    return ClipSynth::NoteHz(midi);
}

std::uint32_t Scatter(std::uint32_t i) {
    i = (i ^ 61u) ^ (i >> 16);
    i *= 9u;
    i ^= i >> 4;
    i *= 0x27d4eb2dU;
    return i ^ (i >> 15);
}

float ScatterUnit(std::uint32_t i) {
    return static_cast<float>(Scatter(i) % 10000u) / 10000.0f;
}

void ButtonClick(ClipSynth& s) {
    s.Noise(0.0f, 0.003f, {0.0005f, 0.004f, 0.0f, 0.002f}, 0.5f, 1500.0f, 8000.0f);
    s.Tone(0.0f, 0.03f, 1800.0f, 1500.0f, Wave::Sine, {0.001f, 0.03f, 0.0f, 0.01f}, 0.5f);
}

// A blade's short zip across stubble: bright noise scraped at a buzzing rate, and the rasp
// of single hairs giving way, grains at uneven moments.
void RazorZip(ClipSynth& s) {
    s.Noise(0.0f, 0.15f, {0.01f, 0.15f, 0.0f, 0.04f}, 0.8f, 2500.0f, 9000.0f);
    s.Tone(0.0f, 0.12f, 2600.0f, 4200.0f, Wave::Saw, {0.01f, 0.12f, 0.0f, 0.03f}, 0.06f);
    for (std::uint32_t i = 0; i < 24; ++i)
        s.Noise(0.16f * ScatterUnit(i + 300), 0.002f, kTick, 0.5f, 1500.0f, 7000.0f);
    s.Tremolo(70.0f, 0.6f);
}

// Motor hum: whole cycles of every component in the one-second loop.
void TrimmerHum(ClipSynth& s) {
    s.Tone(0.0f, 1.0f, 110.0f, 110.0f, Wave::Saw, kSteady, 0.45f);
    s.Tone(0.0f, 1.0f, 220.0f, 220.0f, Wave::Square, kSteady, 0.12f);
    s.Noise(0.0f, 1.0f, kSteady, 0.12f, 3000.0f, 8000.0f);
    s.Tremolo(60.0f, 0.25f);
}

// Two snips of the blades closing.
void ScissorSnips(ClipSynth& s) {
    for (float t : {0.0f, 0.3f}) {
        s.Noise(t, 0.012f, {0.0005f, 0.015f, 0.0f, 0.01f}, 0.9f, 3500.0f, 9000.0f);
        s.Tone(t, 0.05f, 3200.0f, 3000.0f, Wave::Sine, {0.001f, 0.06f, 0.0f, 0.02f}, 0.25f);
        s.Noise(t + 0.035f, 0.01f, {0.0005f, 0.012f, 0.0f, 0.01f}, 0.4f, 4000.0f, 9000.0f);
    }
}

void TowelRub(ClipSynth& s) {
    s.Noise(0.0f, 0.32f, {0.04f, 0.1f, 0.7f, 0.06f}, 0.8f, 300.0f, 2500.0f);
    s.Tremolo(9.0f, 0.6f);
}

// Teeth flicking through hair, each a little higher.
void CombFlick(ClipSynth& s) {
    for (int i = 0; i < 14; ++i) {
        const float t = 0.018f * static_cast<float>(i);
        const float hz = 2200.0f + 60.0f * static_cast<float>(i);
        s.Tone(t, 0.008f, hz, hz, Wave::Triangle, kTick, 0.4f);
        s.Noise(t, 0.004f, kTick, 0.25f, 2000.0f, 8000.0f);
    }
}

void PerfumeHiss(ClipSynth& s) {
    s.Noise(0.0f, 1.0f, kSteady, 0.7f, 5000.0f, 0.0f);
    s.Tremolo(12.0f, 0.15f);
}

// A pump spray: a soft hiss with two puffs a second.
void LotionPump(ClipSynth& s) {
    s.Noise(0.0f, 1.0f, {0.0f, 0.0f, 0.5f, 0.0f}, 0.5f, 2000.0f, 7000.0f);
    for (float t : {0.0f, 0.5f})
        s.Noise(t, 0.25f, {0.01f, 0.2f, 0.2f, 0.05f}, 0.6f, 1500.0f, 6000.0f);
}

// Running water and the drops it throws.
void RunningWater(ClipSynth& s) {
    s.Noise(0.0f, 2.0f, kSteady, 0.6f, 200.0f, 6000.0f);
    for (std::uint32_t i = 0; i < 60; ++i) {
        const float t = 2.0f * ScatterUnit(i);
        const float hz = 800.0f + 1200.0f * ScatterUnit(i + 100);
        s.Tone(t, 0.01f, hz, hz * 0.8f, Wave::Sine, {0.0005f, 0.015f, 0.0f, 0.01f}, 0.15f);
    }
}

// Tick and tock once a second, for a source that loops it.
void ClockTick(ClipSynth& s) {
    s.Tone(0.0f, 0.02f, 1500.0f, 1400.0f, Wave::Square, {0.0005f, 0.04f, 0.0f, 0.01f}, 0.4f);
    s.Noise(0.0f, 0.004f, kTick, 0.3f, 2000.0f, 9000.0f);
    s.Tone(0.5f, 0.02f, 1000.0f, 950.0f, Wave::Square, {0.0005f, 0.04f, 0.0f, 0.01f}, 0.3f);
}

// "Ouch": an "ah" gliding into "oo", then the "ch".
void Ouch(ClipSynth& s) {
    s.Vowel(0.0f, 0.45f, 380.0f, 240.0f, 850.0f, 1250.0f, 380.0f, 850.0f,
            {0.02f, 0.1f, 0.8f, 0.08f}, 0.8f);
    s.Noise(0.46f, 0.12f, {0.005f, 0.05f, 0.4f, 0.05f}, 0.5f, 2500.0f, 7000.0f);
}

// A rising arpeggio into a bright chord.
void WinJingle(ClipSynth& s) {
    const int notes[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        s.Tone(0.12f * static_cast<float>(i), 0.3f, MidiHz(notes[i]), MidiHz(notes[i]), Wave::Bell,
               {0.005f, 0.3f, 0.2f, 0.2f}, 0.4f);
    for (int n : notes) {
        s.Tone(0.55f, 0.9f, MidiHz(n), MidiHz(n), Wave::Bell, {0.005f, 0.6f, 0.3f, 0.3f}, 0.25f);
        s.Tone(0.55f, 0.9f, MidiHz(n), MidiHz(n), Wave::Square, {0.02f, 0.5f, 0.2f, 0.3f}, 0.06f);
    }
    s.Tone(0.62f, 0.2f, MidiHz(91), MidiHz(91), Wave::Sine, {0.002f, 0.2f, 0.0f, 0.1f}, 0.12f);
    s.Tone(0.74f, 0.2f, MidiHz(96), MidiHz(96), Wave::Sine, {0.002f, 0.2f, 0.0f, 0.1f}, 0.1f);
    s.Echo(0.12f, 0.25f);
}

// Three falling notes and a long sad one that sags.
void LoseJingle(ClipSynth& s) {
    const int notes[3] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        s.Tone(0.3f * static_cast<float>(i), 0.24f, MidiHz(notes[i]), MidiHz(notes[i]), Wave::Organ,
               {0.02f, 0.1f, 0.7f, 0.06f}, 0.4f);
    s.Tone(0.9f, 0.7f, MidiHz(64), MidiHz(62), Wave::Organ, {0.02f, 0.2f, 0.7f, 0.15f}, 0.4f, 0.25f,
           5.0f);
}

void CoinUp(ClipSynth& s) {
    s.Tone(0.0f, 0.07f, MidiHz(83), MidiHz(83), Wave::Square, {0.002f, 0.08f, 0.3f, 0.03f}, 0.35f);
    s.Tone(0.07f, 0.25f, MidiHz(88), MidiHz(88), Wave::Square, {0.002f, 0.3f, 0.0f, 0.1f}, 0.35f);
    s.Tone(0.07f, 0.25f, MidiHz(100), MidiHz(100), Wave::Bell, {0.002f, 0.25f, 0.0f, 0.1f}, 0.1f);
}

void CoinDown(ClipSynth& s) {
    s.Tone(0.0f, 0.08f, MidiHz(88), MidiHz(88), Wave::Triangle, {0.002f, 0.08f, 0.3f, 0.03f},
           0.35f);
    s.Tone(0.08f, 0.25f, MidiHz(83), MidiHz(81), Wave::Triangle, {0.002f, 0.3f, 0.0f, 0.1f}, 0.35f);
    s.Tone(0.08f, 0.15f, 150.0f, 80.0f, Wave::Sine, {0.002f, 0.15f, 0.0f, 0.05f}, 0.4f);
}

// One quick cut: the blades' tick and a crisp bristle of hair.
void Snip(ClipSynth& s) {
    s.Noise(0.0f, 0.006f, {0.0003f, 0.008f, 0.0f, 0.006f}, 0.9f, 2500.0f, 7000.0f);
    s.Tone(0.0f, 0.02f, 2400.0f, 1900.0f, Wave::Triangle, {0.0005f, 0.025f, 0.0f, 0.01f}, 0.35f);
    s.Noise(0.012f, 0.03f, {0.002f, 0.03f, 0.0f, 0.01f}, 0.3f, 4000.0f, 8500.0f);
}

// The clip played `pitch` times faster, as a tape sped up: every part of it higher and
// shorter alike. `seconds` is its new length.
ClipSynth Repitched(const Wavetables& w, const ClipSynth& from, float pitch, float seconds) {
    ClipSynth s(w, seconds);
    const auto& in = from.samples();
    auto& out = s.samples();
    for (size_t i = 0; i < out.size(); ++i) {
        const float at = static_cast<float>(i) * pitch;
        const auto k = static_cast<size_t>(at);
        const float f = at - static_cast<float>(k);
        const float a = k < in.size() ? in[k] : 0.0f;
        const float b = k + 1 < in.size() ? in[k + 1] : 0.0f;
        out[i] = a + (b - a) * f;
    }
    return s;
}

// A padlock rattled: a dull clack, the shackle's rattle and a low thud.
void LockRattle(ClipSynth& s) {
    for (float t : {0.0f, 0.09f, 0.16f}) {
        s.Noise(t, 0.01f, {0.0005f, 0.02f, 0.0f, 0.01f}, 0.7f, 800.0f, 4000.0f);
        s.Tone(t, 0.03f, 900.0f, 700.0f, Wave::Square, {0.001f, 0.04f, 0.0f, 0.02f}, 0.18f);
    }
    s.Tone(0.0f, 0.12f, 160.0f, 90.0f, Wave::Sine, {0.002f, 0.12f, 0.0f, 0.05f}, 0.5f);
}

// A bright pop as a star lands.
void StarPop(ClipSynth& s) {
    s.Tone(0.0f, 0.05f, 500.0f, 1400.0f, Wave::Sine, {0.002f, 0.05f, 0.0f, 0.02f}, 0.5f);
    s.Tone(0.04f, 0.25f, MidiHz(96), MidiHz(96), Wave::Bell, {0.002f, 0.25f, 0.0f, 0.1f}, 0.3f);
}

// The oscillator tables, built when the first clip is made and shared by all of them.
class TablesOnFirstUse {
public:
    const Wavetables& Get() {
        if (!tables_) tables_.emplace();
        return *tables_;
    }
    bool made() const { return tables_.has_value(); }

private:
    std::optional<Wavetables> tables_;
};

using Tables = std::shared_ptr<TablesOnFirstUse>;
using Compose = std::function<ClipSynth(const Wavetables&)>;

std::shared_ptr<host::AudioClip> MonoClip(std::string name, float seconds,
                                          host::AudioClip::Maker maker) {
    return std::make_shared<host::AudioClip>(std::move(name), ClipSynth::kRate, 1,
                                             ClipSynth::FramesFor(seconds), std::move(maker));
}

// A mono clip of `seconds`, composed the first time its samples are asked for.
std::shared_ptr<host::AudioClip> OnFirstUse(std::string name, float seconds, Tables tables,
                                            Compose compose) {
    return MonoClip(std::move(name), seconds,
                    [tables = std::move(tables), compose = std::move(compose)](auto& samples) {
                        samples = std::move(compose(tables->Get()).samples());
                        return true;
                    });
}

// A music track, composed a share per piece from the first time it is asked for, the
// wavetables (when no sound has made them yet) and the track's outline each a piece of their
// own: the player spreads a track over frames rather than stalling one.
std::shared_ptr<host::AudioClip> TrackOnFirstUse(int number, Tables tables) {
    auto composition = std::make_shared<std::unique_ptr<MusicComposer::Composition>>();
    return MonoClip("Music " + std::to_string(number), MusicComposer::Seconds(number),
                    [number, tables = std::move(tables), composition](auto& samples) {
                        auto& track = *composition;
                        if (!tables->made()) {
                            tables->Get();
                            return false;
                        }
                        if (!track) {
                            track = std::make_unique<MusicComposer::Composition>(tables->Get(), number);
                            return false;
                        }
                        if (!track->ComposeNext()) return false;
                        samples = std::move(track->synth().samples());
                        track.reset();
                        return true;
                    });
}

}  // namespace

std::vector<std::pair<std::string, std::shared_ptr<host::AudioClip>>> SoundLibrary::MakeAll() {
    const auto tables = std::make_shared<TablesOnFirstUse>();
    // Name, length, noise seed, what is played and the peak each is normalised to, so the
    // mix sits together.
    struct Effect {
        const char* name;
        float seconds;
        std::uint32_t seed;
        void (*play)(ClipSynth&);
        float peak;
    };
    static constexpr Effect kEffects[] = {
        {"Click", 0.07f, 1, ButtonClick, 0.7f},
        {"Razor", 0.22f, 3, RazorZip, 0.7f},
        {"Trimmer", 1.0f, 5, TrimmerHum, 0.55f},
        {"Scissor", 0.6f, 7, ScissorSnips, 0.7f},
        {"Towel", 0.4f, 9, TowelRub, 0.6f},
        {"Comb", 0.28f, 11, CombFlick, 0.6f},
        {"Perfume", 1.0f, 13, PerfumeHiss, 0.45f},
        {"Lotion", 1.0f, 17, LotionPump, 0.45f},
        {"Shower", 2.0f, 19, RunningWater, 0.5f},
        {"TimerTick", 1.0f, 23, ClockTick, 0.7f},
        {"Cry", 0.75f, 29, Ouch, 0.8f},
        {"Win", 1.8f, 31, WinJingle, 0.8f},
        {"Lose", 1.8f, 37, LoseJingle, 0.75f},
        {"CoinAdd", 0.4f, 41, CoinUp, 0.7f},
        {"CoinRemove", 0.45f, 43, CoinDown, 0.65f},
        {"Lock", 0.32f, 47, LockRattle, 0.7f},
        {"StarPop", 0.35f, 53, StarPop, 0.6f},
    };
    std::vector<std::pair<std::string, std::shared_ptr<host::AudioClip>>> out;
    for (const Effect& e : kEffects)
        out.emplace_back(std::string("Sound/") + e.name,
                         OnFirstUse(e.name, e.seconds, tables, [e](const Wavetables& w) {
                             ClipSynth s(w, e.seconds, e.seed);
                             e.play(s);
                             s.Normalize(e.peak);
                             return s;
                         }));
    // Snips a few semitones apart, so each cut sounds a little different.
    constexpr float kSnipSeconds = 0.09f;
    const float snipLength = static_cast<float>(ClipSynth::FramesFor(kSnipSeconds)) / ClipSynth::kRate;
    const float pitches[kSnipCount] = {0.84f, 0.92f, 1.0f, 1.09f, 1.19f};
    for (int i = 0; i < kSnipCount; ++i) {
        const float pitch = pitches[i];
        const float seconds = snipLength / pitch;
        out.emplace_back(SnipPath(i), OnFirstUse("Snip " + std::to_string(i + 1), seconds, tables,
                                                 [pitch, seconds](const Wavetables& w) {
                                                     ClipSynth snip(w, kSnipSeconds, 59);
                                                     Snip(snip);
                                                     ClipSynth s = Repitched(w, snip, pitch, seconds);
                                                     s.Normalize(0.5f);
                                                     return s;
                                                 }));
    }
    for (int n = 1; n <= MusicComposer::kTrackCount; ++n)
        out.emplace_back("Sound/Music " + std::to_string(n),
                         TrackOnFirstUse(n, tables));
    return out;
}

std::string SoundLibrary::SnipPath(int index) {
    return "Sound/Snip " + std::to_string(index + 1);
}

void SoundLibrary::Register(host::Resources& resources) {
    for (auto& [path, clip] : MakeAll()) resources.Register(path, clip);
}

}  // namespace content
