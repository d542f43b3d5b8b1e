#include "content/sound/MusicComposer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/sound/ClipSynth.h"

namespace content {
namespace {

using Wave = Wavetables::Wave;

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};

// Semitones above the key's root of a scale degree (degrees past 6 climb octaves).
int Degree(int d) {
    const int octave = d >= 0 ? d / 7 : (d - 6) / 7;
    return 12 * octave + kMajor[static_cast<size_t>(d - 7 * octave)];
}

struct Song {
    int root;  // MIDI note of the key
    int bpm;
    int beats;                // per bar
    std::vector<int> chords;  // scale degree of each bar's chord
    Wave lead;
    Wave comp;
    float vibrato;  // semitones, for a singing lead
    std::uint32_t seed;
    std::vector<std::vector<float>> motifs;  // melody onsets within a bar, in beats
};

Song SongOf(int number) {
    switch (number) {
        case 2:
            // Bright and bouncy, a xylophone over a walking bass.
            return {67,
                    116,
                    4,
                    {0, 4, 5, 3, 0, 4, 5, 3, 3, 4, 2, 5, 1, 4, 0, 0},
                    Wave::Bell,
                    Wave::Organ,
                    0.0f,
                    7,
                    {{0, 1, 2, 3}, {0, 0.5f, 1, 2, 3}, {0, 1.5f, 2, 3}, {0, 2, 2.5f, 3}}};
        case 3:
            // A lazy waltz with a flute.
            return {62,
                    138,
                    3,
                    {0, 3, 0, 4, 5, 1, 4, 0, 3, 4, 2, 5, 1, 4, 0, 0, 0, 3, 0, 4, 5, 1, 4, 0},
                    Wave::Sine,
                    Wave::Bell,
                    0.18f,
                    11,
                    {{0, 1, 2}, {0, 2}, {0, 1.5f, 2}, {0, 1}}};
        default:
            // Warm and easy: a clarinet-like lead over soft organ chords.
            return {60,
                    104,
                    4,
                    {0, 5, 3, 4, 0, 5, 1, 4, 3, 4, 2, 5, 1, 4, 0, 0},
                    Wave::Square,
                    Wave::Bell,
                    0.08f,
                    3,
                    {{0, 1, 2, 3}, {0, 1.5f, 2, 3}, {0, 1, 2}, {0, 2, 3, 3.5f}}};
    }
}

float BeatSeconds(const Song& song) {
    return 60.0f / static_cast<float>(song.bpm);
}

float BarSeconds(const Song& song) {
    return BeatSeconds(song) * static_cast<float>(song.beats);
}

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x45d9f3bU;
    x ^= x >> 16;
    x *= 0x45d9f3bU;
    x ^= x >> 16;
    return x;
}

// The chord tones of a bar as semitones above the root, in one octave.
std::array<int, 3> Triad(int degree) {
    return {Degree(degree), Degree(degree + 2), Degree(degree + 4)};
}

// Moves a note by octaves into [low, low + 12).
int IntoRange(int note, int low) {
    while (note < low) note += 12;
    while (note >= low + 12) note -= 12;
    return note;
}

struct Note {
    float beat;
    float length;
    int pitch;
};

// One bar of melody starting from `previous`: chord tones on the strong beats, scale steps
// between them.
std::vector<Note> MelodyBar(const Song& song, int bar, int& previous, bool cadence) {
    std::vector<Note> out;
    const auto triad = Triad(song.chords[static_cast<size_t>(bar)]);
    const int low = song.root + 9, high = song.root + 24;
    if (cadence) {
        // Close the phrase on a chord tone held across the bar.
        int best = song.root + 12 + triad[0];
        for (int t : triad)
            for (int o : {12, 24}) {
                const int n = song.root + o + t;
                if (n >= low && n <= high && std::abs(n - previous) < std::abs(best - previous))
                    best = n;
            }
        previous = best;
        out.push_back({0.0f, static_cast<float>(song.beats) - 0.25f, best});
        return out;
    }
    const std::uint32_t h = Hash(song.seed * 977u + static_cast<std::uint32_t>(bar) * 131u);
    const auto& motif = song.motifs[h % song.motifs.size()];
    for (size_t k = 0; k < motif.size(); ++k) {
        const float onset = motif[k];
        const float next = k + 1 < motif.size() ? motif[k + 1] : static_cast<float>(song.beats);
        const std::uint32_t r = Hash(h + static_cast<std::uint32_t>(k) * 7919u);
        int pitch = previous;
        if (std::fmod(onset, 2.0f) == 0.0f) {
            // Nearest chord tones above and below; pick one of the two.
            std::vector<int> tones;
            for (int t : triad)
                for (int o : {0, 12, 24, 36}) tones.push_back(song.root + o + t - 12);
            std::sort(tones.begin(), tones.end(), [&](int a, int b) {
                return std::abs(a - previous) < std::abs(b - previous);
            });
            pitch = tones[(r % 2) + (tones[0] == previous ? 1 : 0)];
        } else {
            // A step along the scale, leaning back toward the middle of the range.
            const int centre = song.root + 16;
            const int direction =
                (r % 3 == 0) ? (previous > centre ? 1 : -1) : (previous > centre ? -1 : 1);
            int d = 0;
            while (Degree(d) + song.root < previous) ++d;
            pitch = song.root + Degree(d + direction * (1 + static_cast<int>((r >> 4) % 2)));
        }
        pitch = std::clamp(pitch, low, high);
        out.push_back({onset, next - onset, pitch});
        previous = pitch;
    }
    return out;
}

// Sounds that repeat through a track (a bar's chord, a bass note, the drums) are rendered
// once each and mixed in wherever they fall.
class Parts {
public:
    explicit Parts(const Wavetables& tables) : tables_(tables) {}

    template <class Render>
    const ClipSynth& Get(int kind, int key, float seconds, Render render) {
        auto it = made_.find({kind, key});
        if (it == made_.end()) {
            it = made_.emplace(std::make_pair(kind, key), ClipSynth(tables_, seconds)).first;
            render(it->second);
        }
        return it->second;
    }

private:
    const Wavetables& tables_;
    std::map<std::pair<int, int>, ClipSynth> made_;
};

}  // namespace

float MusicComposer::Seconds(int number) {
    const Song song = SongOf(number);
    return BarSeconds(song) * static_cast<float>(song.chords.size());
}

// Everything a track is composed from, laid out before its first bar, and the work still to
// do on it: passes over runs of samples, done in order a share at a time.
struct MusicComposer::Composition::State {
    State(const Wavetables& wavetables, int number)
        : song(SongOf(number)),
          beat(BeatSeconds(song)),
          barLength(BarSeconds(song)),
          bars(static_cast<int>(song.chords.size())),
          tables(wavetables),
          frames(ClipSynth::FramesFor(Seconds(number))),
          parts(wavetables) {
        // Taken now, filled with silence a share at a time: a track's megabytes touched at
        // once would cost a frame milliseconds.
        blank.reserve(frames);
        // The melody's phrases: A, A with a new ending, B, and A closing on the home chord.
        const int phrase = bars / 4;
        melody.resize(static_cast<size_t>(bars));
        int previous = song.root + 16;
        for (int b = 0; b < bars; ++b) {
            const int part = b / phrase, within = b % phrase;
            const bool last = within == phrase - 1;
            if ((part == 1 || part == 3) && !last)
                melody[static_cast<size_t>(b)] = melody[static_cast<size_t>(within)];
            else
                melody[static_cast<size_t>(b)] = MelodyBar(song, b, previous, last);
            if (!melody[static_cast<size_t>(b)].empty())
                previous = melody[static_cast<size_t>(b)].back().pitch;
        }
    }

    // Lays out the next step's passes: the track's silence; a bar's chords, bass and beat,
    // then its melody, bar by bar; then the room's echo, the loudest sample and the level.
    // False after the last.
    bool PlanNext();
    void PlanBacking(int b);
    void PlanMelody(int b);
    // Runs at most `budget` samples of the passes; true when the track is finished.
    bool Work(size_t budget);

    // Work is counted in samples mixed: a tone's sample costs about six of them, one with
    // vibrato twice that.
    template <class... Args>
    void AddTone(ClipSynth& into, Args... args) {
        auto writer = std::make_shared<ClipSynth::ToneWriter>(into, args...);
        passes.push_back({writer->length(), writer->wavers() ? size_t{12} : size_t{6},
                          [writer](size_t from, size_t to) { writer->Write(to - from); }});
    }
    void AddMix(const ClipSynth& part, float at) {
        passes.push_back({part.samples().size(), 1, [this, &part, at](size_t from, size_t to) {
                              synth->MixRange(part, at, 1.0f, from, to);
                          }});
    }
    void AddOverTrack(std::function<void(size_t, size_t)> run) {
        passes.push_back({frames, 1, std::move(run)});
    }

    struct Pass {
        size_t length;
        size_t cost;  // per sample
        std::function<void(size_t from, size_t to)> run;
    };

    const Song song;
    const float beat;
    const float barLength;
    const int bars;
    const Wavetables& tables;
    const size_t frames;
    std::vector<float> blank;  // the track's samples while its silence is laid out
    std::optional<ClipSynth> synth;
    Parts parts;
    std::vector<std::vector<Note>> melody;
    std::deque<Pass> passes;
    size_t passDone = 0;  // samples of the first pass already run
    enum class Stage { Silence, Bars, Echo, Loudest, Level, Done } stage = Stage::Silence;
    int nextBar = 0;
    bool backed = false;  // the next bar's backing is in, its melody not yet
    float loudest = 0.0f;
    bool finished = false;
};

void MusicComposer::Composition::State::PlanBacking(int b) {
    const ClipSynth::Envelope pad{0.15f, 0.4f, 0.55f, 0.35f};
    const ClipSynth::Envelope stab{0.005f, 0.25f, 0.0f, 0.12f};
    const ClipSynth::Envelope bass{0.01f, 0.3f, 0.45f, 0.08f};
    const ClipSynth::Envelope kick{0.002f, 0.12f, 0.0f, 0.04f};
    const ClipSynth::Envelope tick{0.001f, 0.03f, 0.0f, 0.02f};
    enum Kind { kPad, kStab, kBass, kKick, kTick };
    const float tail = 0.4f;

    const float t0 = barLength * static_cast<float>(b);
    const int degree = song.chords[static_cast<size_t>(b)];
    const auto triad = Triad(degree);
    AddMix(parts.Get(kPad, degree, barLength + tail,
                     [&](ClipSynth& s) {
                         for (int t : triad) {
                             const float hz =
                                 ClipSynth::NoteHz(IntoRange(song.root + t, song.root - 5));
                             AddTone(s, 0.0f, barLength - 0.05f, hz, hz, Wave::Organ, pad, 0.045f);
                         }
                     }),
           t0);
    const ClipSynth& chordStab = parts.Get(kStab, degree, 0.3f, [&](ClipSynth& s) {
        for (int t : triad) {
            const float hz = ClipSynth::NoteHz(IntoRange(song.root + t, song.root + 2));
            AddTone(s, 0.0f, 0.12f, hz, hz, song.comp, stab, 0.035f);
        }
    });
    for (int k = 0; k < song.beats; ++k) {
        const float at = t0 + beat * static_cast<float>(k);
        // Bass: root on the first beat, then fifth and root in turn.
        const int bassNote = IntoRange(song.root + triad[k % 2 == 0 ? 0 : 2], song.root - 24);
        AddMix(parts.Get(kBass, bassNote, beat * 0.8f + 0.1f,
                         [&](ClipSynth& s) {
                             const float hz = ClipSynth::NoteHz(bassNote);
                             AddTone(s, 0.0f, beat * 0.8f, hz, hz, Wave::Triangle, bass, 0.20f);
                         }),
               at);
        if (k > 0) AddMix(chordStab, at);
        if (k == 0 || (song.beats == 4 && k == 2))
            AddMix(parts.Get(kKick, 0, 0.2f,
                             [&](ClipSynth& s) {
                                 AddTone(s, 0.0f, 0.14f, 90.0f, 45.0f, Wave::Sine, kick, 0.30f);
                             }),
                   at);
        // The tick is a few hundred samples of noise: made at once.
        AddMix(parts.Get(kTick, 0, 0.06f,
                         [&](ClipSynth& s) { s.Noise(0.0f, 0.02f, tick, 0.05f, 6000.0f, 0.0f); }),
               at + beat * 0.5f);
    }
}

void MusicComposer::Composition::State::PlanMelody(int b) {
    const ClipSynth::Envelope lead{0.012f, 0.2f, 0.6f, 0.12f};
    const float t0 = barLength * static_cast<float>(b);
    for (const Note& n : melody[static_cast<size_t>(b)]) {
        const float hz = ClipSynth::NoteHz(n.pitch);
        AddTone(*synth, t0 + n.beat * beat, n.length * beat * 0.9f, hz, hz, song.lead, lead, 0.13f,
                song.vibrato, 5.0f);
    }
}

bool MusicComposer::Composition::State::PlanNext() {
    switch (stage) {
        case Stage::Silence:
            AddOverTrack([this](size_t, size_t to) { blank.resize(to); });
            stage = Stage::Bars;
            return true;
        case Stage::Bars:
            if (!synth) synth.emplace(tables, std::move(blank), song.seed);
            if (nextBar < bars) {
                if (backed)
                    PlanMelody(nextBar++);
                else
                    PlanBacking(nextBar);
                backed = !backed;
                return true;
            }
            // Each a pass over the whole track, once every bar is in.
            AddOverTrack([this](size_t from, size_t to) {
                synth->EchoRange(beat * 0.75f, 0.22f, from, to);
            });
            stage = Stage::Echo;
            return true;
        case Stage::Echo:
            AddOverTrack([this](size_t from, size_t to) {
                loudest = std::max(loudest, synth->Loudest(from, to));
            });
            stage = Stage::Loudest;
            return true;
        case Stage::Loudest:
            AddOverTrack([this](size_t from, size_t to) { synth->Scale(0.8f, loudest, from, to); });
            stage = Stage::Level;
            return true;
        case Stage::Level:
        case Stage::Done:
            break;
    }
    stage = Stage::Done;
    return false;
}

bool MusicComposer::Composition::State::Work(size_t budget) {
    while (budget > 0) {
        if (passes.empty() && !PlanNext()) return true;
        Pass& pass = passes.front();
        const size_t samples =
            std::min(pass.length - passDone, std::max<size_t>(budget / pass.cost, 1));
        pass.run(passDone, passDone + samples);
        passDone += samples;
        budget -= std::min(budget, samples * pass.cost);
        if (passDone == pass.length) {
            passes.pop_front();
            passDone = 0;
        }
    }
    return false;
}

MusicComposer::Composition::Composition(const Wavetables& tables, int number,
                                        size_t samplesPerPiece)
    : state_(std::make_unique<State>(tables, number)), samplesPerPiece_(samplesPerPiece) {}

MusicComposer::Composition::~Composition() = default;

bool MusicComposer::Composition::ComposeNext() {
    State& s = *state_;
    if (!s.finished) s.finished = s.Work(samplesPerPiece_);
    return s.finished;
}

ClipSynth& MusicComposer::Composition::synth() {
    return *state_->synth;
}

}  // namespace content
