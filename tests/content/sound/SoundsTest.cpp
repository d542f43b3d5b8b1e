#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "content/sound/MusicComposer.h"
#include "content/sound/SoundLibrary.h"
#include "content/sound/Wavetables.h"

namespace {

using Clips = std::map<std::string, std::shared_ptr<host::AudioClip>>;

const Clips& All() {
    static const Clips clips = [] {
        Clips out;
        for (auto& [path, clip] : content::SoundLibrary::MakeAll()) out[path] = clip;
        return out;
    }();
    return clips;
}

float Rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? static_cast<float>(std::sqrt(sum / double(to - from))) : 0.0f;
}

// A pulsed loop (the scissors' snips) may be quiet at its seam; a steady one may not.
enum class Kind { OneShot, Loop, PulsedLoop };

struct Expectation {
    const char* path;
    float minSeconds;
    float maxSeconds;
    Kind kind;
};

const Expectation kClips[] = {
    {"Sound/Click", 0.02f, 0.2f, Kind::OneShot},
    {"Sound/Razor", 0.1f, 0.5f, Kind::OneShot},
    {"Sound/Trimmer", 0.5f, 3.0f, Kind::Loop},
    {"Sound/Scissor", 0.3f, 2.0f, Kind::PulsedLoop},
    {"Sound/Towel", 0.2f, 1.0f, Kind::OneShot},
    {"Sound/Comb", 0.1f, 1.0f, Kind::OneShot},
    {"Sound/Perfume", 0.5f, 3.0f, Kind::Loop},
    {"Sound/Lotion", 0.5f, 3.0f, Kind::Loop},
    {"Sound/Shower", 0.5f, 4.0f, Kind::Loop},
    {"Sound/TimerTick", 0.2f, 1.5f, Kind::OneShot},
    {"Sound/Cry", 0.3f, 1.5f, Kind::OneShot},
    {"Sound/Win", 0.8f, 3.0f, Kind::OneShot},
    {"Sound/Lose", 0.8f, 3.0f, Kind::OneShot},
    {"Sound/CoinAdd", 0.1f, 1.0f, Kind::OneShot},
    {"Sound/CoinRemove", 0.1f, 1.0f, Kind::OneShot},
    {"Sound/Lock", 0.1f, 1.0f, Kind::OneShot},
    {"Sound/StarPop", 0.1f, 1.0f, Kind::OneShot},
    {"Sound/Snip 1", 0.03f, 0.3f, Kind::OneShot},
    {"Sound/Snip 2", 0.03f, 0.3f, Kind::OneShot},
    {"Sound/Snip 3", 0.03f, 0.3f, Kind::OneShot},
    {"Sound/Snip 4", 0.03f, 0.3f, Kind::OneShot},
    {"Sound/Snip 5", 0.03f, 0.3f, Kind::OneShot},
    {"Sound/Music 1", 20.0f, 40.0f, Kind::Loop},
    {"Sound/Music 2", 20.0f, 40.0f, Kind::Loop},
    {"Sound/Music 3", 20.0f, 40.0f, Kind::Loop},
};

TEST(Sounds, EveryClipIsAudibleInRangeAndOfSaneLength) {
    EXPECT_EQ(All().size(), std::size(kClips));
    for (const Expectation& e : kClips) {
        SCOPED_TRACE(e.path);
        auto it = All().find(e.path);
        ASSERT_NE(it, All().end());
        const host::AudioClip& clip = *it->second;
        EXPECT_EQ(clip.channels(), 1);
        EXPECT_GE(clip.length(), e.minSeconds);
        EXPECT_LE(clip.length(), e.maxSeconds);
        float peak = 0.0f;
        for (float v : clip.samples()) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.3f);
        EXPECT_GT(Rms(clip.samples(), 0, clip.samples().size()), 0.01f);
    }
}

// A loop must not click where its end meets its start, and must not fade out before it.
TEST(Sounds, LoopsRunOnThroughTheirSeam) {
    for (const Expectation& e : kClips) {
        if (e.kind == Kind::OneShot) continue;
        SCOPED_TRACE(e.path);
        const auto& s = All().at(e.path)->samples();
        const size_t n = s.size(),
                     window = static_cast<size_t>(0.05f * All().at(e.path)->sampleRate());
        const float overall = Rms(s, 0, n);
        if (e.kind == Kind::Loop) {
            EXPECT_GT(Rms(s, n - window, n), overall * 0.2f) << "silent before the seam";
            EXPECT_GT(Rms(s, 0, window), overall * 0.2f) << "silent after the seam";
        }
        // The step across the seam is no bigger than the clip's usual sample-to-sample step.
        float usual = 0.0f;
        for (size_t i = 1; i < n; ++i) usual = std::max(usual, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s[0] - s[n - 1]), usual);
    }
}

TEST(Sounds, TheToolListHasNineClipsInTheControllersOrder) {
    ASSERT_EQ(content::SoundLibrary::kToolSoundOrder.size(), 9u);
    EXPECT_STREQ(content::SoundLibrary::kToolSoundOrder[1], "Sound/Razor");
    EXPECT_STREQ(content::SoundLibrary::kToolSoundOrder[2], "Sound/Trimmer");
    EXPECT_STREQ(content::SoundLibrary::kToolSoundOrder[3], "Sound/Scissor");
    EXPECT_STREQ(content::SoundLibrary::kToolSoundOrder[4], "Sound/Towel");
    EXPECT_STREQ(content::SoundLibrary::kToolSoundOrder[5], "Sound/Perfume");
    EXPECT_STREQ(content::SoundLibrary::kToolSoundOrder[6], "Sound/Comb");
    EXPECT_STREQ(content::SoundLibrary::kToolSoundOrder[7], "Sound/Lotion");
    EXPECT_STREQ(content::SoundLibrary::kToolSoundOrder[8], "Sound/Shower");
    for (const char* path : content::SoundLibrary::kToolSoundOrder)
        EXPECT_TRUE(All().count(path)) << path;
}

// Each cut draws one of the snips; they must really differ: one sound sped up a little more
// each time, so each is higher and shorter than the one before.
TEST(Sounds, TheSnipsRiseInPitch) {
    float lastLength = 1.0f;
    for (int i = 0; i < content::SoundLibrary::kSnipCount; ++i) {
        SCOPED_TRACE(i);
        const host::AudioClip& snip = *All().at(content::SoundLibrary::SnipPath(i));
        EXPECT_LT(snip.length(), lastLength * 0.96f);
        lastLength = snip.length();
    }
}

// Nothing is made until asked for. A sound effect is then made at once, so a tap's click is
// heard in the frame of the tap; a track in many small pieces, so the player can spread it
// over frames.
TEST(Sounds, EffectsAreMadeInOnePieceAndMusicInMany) {
    for (const auto& [path, clip] : content::SoundLibrary::MakeAll()) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(clip->made());
        int pieces = 1;
        while (!clip->MakePiece()) ++pieces;
        if (path.rfind("Sound/Music", 0) == 0)
            EXPECT_GT(pieces, 16);
        else
            EXPECT_EQ(pieces, 1);
    }
}

// Every shape is one smooth cycle scaled to peak at 1; the sine is a sine.
TEST(Sounds, TheOscillatorTablesAreOneCycleEachPeakingAtOne) {
    using Wave = content::Wavetables::Wave;
    const content::Wavetables tables;
    constexpr int kSteps = 4096;
    for (int w = 0; w < static_cast<int>(Wave::Count); ++w) {
        SCOPED_TRACE(w);
        const auto wave = static_cast<Wave>(w);
        float peak = 0.0f, step = 0.0f;
        for (int i = 0; i < kSteps; ++i) {
            const float phase = static_cast<float>(i) / kSteps;
            const float v = tables.Sample(wave, phase);
            peak = std::max(peak, std::abs(v));
            const float next = static_cast<float>((i + 1) % kSteps) / kSteps;
            step = std::max(step, std::abs(tables.Sample(wave, next) - v));
            if (wave == Wave::Sine) {
                ASSERT_NEAR(v, std::sin(2.0 * M_PI * phase), 1e-4);
            }
        }
        EXPECT_NEAR(peak, 1.0f, 1e-3f);
        // No seam where the cycle ends: a step no bigger than the band-limited shape's own.
        EXPECT_LT(step, 0.05f);
    }
}

// Each piece of a composition works on at most so many samples; however small the pieces,
// the finished track is the one composed at once. A share that does not divide any pass
// splits every kind of work (tones, mixes, the echo, the levelling) part-way through.
TEST(Sounds, ATrackIsTheSameHoweverItsCompositionIsSplit) {
    const content::Wavetables tables;
    const auto compose = [&](int number, size_t samplesPerPiece) {
        content::MusicComposer::Composition composition(tables, number, samplesPerPiece);
        int pieces = 1;
        while (!composition.ComposeNext()) ++pieces;
        return std::make_pair(pieces, composition.synth().samples());
    };
    for (int number = 1; number <= content::MusicComposer::kTrackCount; ++number) {
        SCOPED_TRACE("track " + std::to_string(number));
        const auto [onePiece, atOnce] = compose(number, std::numeric_limits<size_t>::max());
        EXPECT_EQ(onePiece, 1);
        for (const size_t share : {size_t{997}, content::MusicComposer::kSamplesPerPiece}) {
            SCOPED_TRACE(share);
            const auto [pieces, split] = compose(number, share);
            // Every sample is passed over a few times at least: the echo and the levelling.
            EXPECT_GT(static_cast<size_t>(pieces), 3 * atOnce.size() / share);
            EXPECT_TRUE(split == atOnce);
        }
    }
}

TEST(Sounds, TheThreeTracksAreDifferentTunes) {
    const auto& a = All().at("Sound/Music 1")->samples();
    const auto& b = All().at("Sound/Music 2")->samples();
    const auto& c = All().at("Sound/Music 3")->samples();
    EXPECT_NE(a.size(), b.size());
    EXPECT_NE(b.size(), c.size());
    // The same run makes the same tune.
    EXPECT_EQ(content::SoundLibrary::MakeAll().back().second->samples(), c);
}

}  // namespace
