// OpenAL Soft's wave-file backend writes what the mixer would have played, so these checks
// hear the real output path: sources through voices, buffers, gain and the mixer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "host/AudioClip.h"
#include "host/AudioSource.h"
#include "host/SceneBuild.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "platform/shared/SoundPlayer.h"
#include "platform/desktop/WaveFile.h"

namespace {

using desktop_test::WaveFile;

constexpr int kRate = 44100;
constexpr float kAmplitude = 0.5f;

std::shared_ptr<host::AudioClip> Sine(float seconds, float hz = 440.0f) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = kAmplitude * std::sin(2.0f * host::kPi * hz * static_cast<float>(i) / kRate);
    return std::make_shared<host::AudioClip>("sine", kRate, 1, std::move(samples));
}

void Wait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Points OpenAL at a wave file in a folder of this process's own. OpenAL reads its settings
// once, before the first device opens, so every test of the process shares the one file;
// each opening of the device starts it afresh.
class SoundPlayerTest : public ::testing::Test {
protected:
    static std::filesystem::path Folder() {
        return std::filesystem::temp_directory_path() /
               ("qv-sound-" + std::to_string(static_cast<long>(getpid())));
    }
    static std::string WavePath() { return (Folder() / "out.wav").string(); }

    static void PointOpenAlAtFile() {
        std::filesystem::create_directories(Folder());
        const auto conf = Folder() / "alsoft.conf";
        std::ofstream(conf) << "drivers=wave\n[wave]\nfile=" << WavePath() << "\n";
        setenv("ALSOFT_CONF", conf.c_str(), 1);
    }

    void SetUp() override { PointOpenAlAtFile(); }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    }

    // Opens the device, lets `run` drive it, closes it and reads what was written.
    WaveFile Record(const std::function<void(desktop::SoundPlayer&)>& run,
                    float secondsPerBuffer = desktop::ClipBuffers::kSecondsPerBuffer) {
        desktop::SoundPlayer player(secondsPerBuffer);
        host::LogCapture log(world.log());
        player.Open(world.log());
        EXPECT_FALSE(player.silent()) << (log.lines().empty() ? "" : log.lines().front());
        run(player);
        player.Close();
        WaveFile wave;
        std::string error;
        EXPECT_TRUE(WaveFile::Read(WavePath(), wave, error)) << error;
        return wave;
    }

    host::AudioSource& MakeSource(std::shared_ptr<host::AudioClip> clip) {
        return world.CreateObject("speaker").AddComponent<host::AudioSource>(std::move(clip));
    }

    host::World world;
};

TEST_F(SoundPlayerTest, PlayedClipIsHeardAndMutedOneIsNot) {
    struct Case {
        bool mute;
        bool heard;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.mute ? "muted" : "not muted");
        host::AudioSource& source = MakeSource(Sine(1.0f));
        source.mute = c.mute;
        const WaveFile wave = Record([&](desktop::SoundPlayer& player) {
            source.Play();
            player.Sync(world);
            EXPECT_EQ(player.playingVoices(), 1);
            Wait(0.3);
        });
        ASSERT_GT(wave.frames(), static_cast<size_t>(kRate / 10));
        if (c.heard)
            EXPECT_GT(wave.Peak(), 0.2f);
        else
            EXPECT_LT(wave.Peak(), 1e-4f);
        source.Stop();
    }
}

TEST_F(SoundPlayerTest, VolumeScalesTheOutput) {
    float peaks[2] = {};
    const float volumes[2] = {1.0f, 0.25f};
    for (int i = 0; i < 2; ++i) {
        host::AudioSource& source = MakeSource(Sine(1.0f));
        source.volume = volumes[i];
        peaks[i] = Record([&](desktop::SoundPlayer& player) {
                       source.Play();
                       player.Sync(world);
                       Wait(0.25);
                   }).Peak();
        source.Stop();
    }
    ASSERT_GT(peaks[0], 0.2f);
    EXPECT_NEAR(peaks[1] / peaks[0], 0.25f, 0.05f);
}

// A clip that does not loop sounds once; a looping one is still going long after its end.
TEST_F(SoundPlayerTest, OnlyLoopingClipsGoRound) {
    const float clipSeconds = 0.05f;
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "one-shot");
        host::AudioSource& source = MakeSource(Sine(clipSeconds));
        source.loop = loop;
        const WaveFile wave = Record([&](desktop::SoundPlayer& player) {
            source.Play();
            player.Sync(world);
            Wait(0.4);
        });
        const size_t start = wave.FirstLoudFrame(0.05f);
        ASSERT_LT(start, wave.frames()) << "nothing was heard";
        // Well past the clip's end, with room for the mixer's update step.
        const size_t late = start + static_cast<size_t>(0.15 * wave.sampleRate);
        const size_t lateEnd = start + static_cast<size_t>(0.25 * wave.sampleRate);
        ASSERT_GT(wave.frames(), lateEnd);
        if (loop)
            EXPECT_GT(wave.Peak(late, lateEnd), 0.2f);
        else
            EXPECT_LT(wave.Peak(late, lateEnd), 1e-4f);
        source.Stop();
    }
}

TEST_F(SoundPlayerTest, StoppingOrDisablingTheSourceSilencesItsVoice) {
    for (const bool disable : {false, true}) {
        SCOPED_TRACE(disable ? "disabled" : "stopped");
        host::AudioSource& source = MakeSource(Sine(1.0f));
        source.loop = true;
        const WaveFile wave = Record([&](desktop::SoundPlayer& player) {
            source.Play();
            player.Sync(world);
            Wait(0.15);
            if (disable)
                source.SetEnabled(false);
            else
                source.Stop();
            player.Sync(world);
            EXPECT_EQ(player.playingVoices(), 0);
            Wait(0.3);
        });
        const size_t tail = static_cast<size_t>(0.15 * wave.sampleRate);
        ASSERT_GT(wave.frames(), tail);
        EXPECT_GT(wave.Peak(), 0.2f);
        EXPECT_LT(wave.Peak(wave.frames() - tail), 1e-4f);
    }
}

TEST_F(SoundPlayerTest, PlayRestartsTheClip) {
    host::AudioSource& source = MakeSource(Sine(2.0f));
    Record([&](desktop::SoundPlayer& player) {
        source.Play();
        player.Sync(world);
        Wait(0.3);
        ASSERT_GT(player.VoiceTime(source), 0.15f);
        source.Play();
        player.Sync(world);
        EXPECT_LT(player.VoiceTime(source), 0.1f);
        EXPECT_EQ(player.playingVoices(), 1);
    });
}

// A clip made on first play is heard in the frame it is first played when its maker makes it
// in one piece; one made in pieces gets a piece a frame and is heard the frame after its last
// (its buffer is made then, not in the frame of the last piece).
TEST_F(SoundPlayerTest, AClipMadeOnFirstPlayIsHeardOnceItsLastPieceIsMade) {
    for (const int pieces : {1, 3}) {
        SCOPED_TRACE(std::to_string(pieces) + " pieces");
        const auto whole = Sine(1.0f);
        int made = 0;
        const auto clip = std::make_shared<host::AudioClip>(
            "sine", kRate, 1, whole->frames(), [&](std::vector<float>& samples) {
                if (++made < pieces) return false;
                samples = whole->samples();
                return true;
            });
        host::AudioSource& source = MakeSource(clip);
        const WaveFile wave = Record([&](desktop::SoundPlayer& player) {
            source.Play();
            const int heardIn = pieces == 1 ? 1 : pieces + 1;
            for (int frame = 1; frame <= heardIn; ++frame) {
                EXPECT_EQ(clip->made(), frame > pieces);
                player.Sync(world);
                EXPECT_EQ(player.playingVoices(), frame == heardIn ? 1 : 0) << "frame " << frame;
            }
            EXPECT_TRUE(clip->made());
            Wait(0.3);
        });
        EXPECT_EQ(made, pieces);
        EXPECT_GT(wave.Peak(), 0.2f);
        source.Stop();
    }
}

// Played in the same frame, an effect and a clip made in pieces are not worked on in the same
// frame: the effect, the shorter, is made and heard at once, and the other's pieces and buffer
// follow a frame each.
TEST_F(SoundPlayerTest, OneClipIsMadeAFrameTheShortestFirst) {
    const auto tune = Sine(1.0f);
    int tunePieces = 0;
    const auto tuneClip = std::make_shared<host::AudioClip>(
        "tune", kRate, 1, tune->frames(), [&](std::vector<float>& samples) {
            if (++tunePieces < 2) return false;
            samples = tune->samples();
            return true;
        });
    const auto click = Sine(0.1f, 880.0f);
    int clickPieces = 0;
    const auto clickClip = std::make_shared<host::AudioClip>(
        "click", kRate, 1, click->frames(), [&](std::vector<float>& samples) {
            ++clickPieces;
            samples = click->samples();
            return true;
        });
    host::AudioSource& music = MakeSource(tuneClip);
    host::AudioSource& effect = MakeSource(clickClip);
    // Round and round, so that it is still heard whatever time the frames take.
    effect.loop = true;
    Record([&](desktop::SoundPlayer& player) {
        music.Play();
        effect.Play();
        // Frame by frame: the pieces of each made by then, and the voices heard.
        const struct {
            int click, tune, voices;
        } frames[] = {{1, 0, 1}, {1, 1, 1}, {1, 2, 1}, {1, 2, 2}};
        for (const auto& f : frames) {
            player.Sync(world);
            EXPECT_EQ(clickPieces, f.click);
            EXPECT_EQ(tunePieces, f.tune);
            EXPECT_EQ(player.playingVoices(), f.voices) << "after " << tunePieces << " pieces";
        }
    });
    music.Stop();
    effect.Stop();
}

// A scene whose build goes on until told to stop.
host::SceneBuild BuildUntil(host::Scene&, host::World&, const bool* done) {
    while (!*done) co_await host::NextSlice{};
}

// While a scene is being built behind the curtain, a clip longer than a buffer waits to be
// made until the scene comes to life; a short one is made and heard at once.
TEST_F(SoundPlayerTest, ALongClipWaitsWhileASceneIsBeingBuilt) {
    bool built = false;
    world.RegisterSlicedScene("slow", [&built](host::Scene& scene, host::World& w) {
        return BuildUntil(scene, w, &built);
    });
    world.SetSlicedBuilds(true);
    world.LoadScene("slow");
    world.RunFrame(1.0f / 60.0f, {});
    ASSERT_NE(world.sceneUnderWay(), nullptr);
    host::AudioSource& music = MakeSource(Sine(4.0f));
    host::AudioSource& effect = MakeSource(Sine(0.5f, 880.0f));
    effect.loop = true;
    Record(
        [&](desktop::SoundPlayer& player) {
            music.Play();
            effect.Play();
            for (int frame = 0; frame < 3; ++frame) {
                player.Sync(world);
                EXPECT_EQ(player.playingVoices(), 1) << "the effect alone, frame " << frame;
            }
            built = true;
            world.RunFrame(1.0f / 60.0f, {});
            ASSERT_EQ(world.sceneUnderWay(), nullptr);
            player.Sync(world);
            player.Sync(world);
            EXPECT_EQ(player.playingVoices(), 2) << "its two buffers made, the music is heard";
        },
        3.0f);
    music.Stop();
    effect.Stop();
}

// In frames with nothing else to make (here behind the curtain), the effects of running
// sources and of the scene being built are made ahead, a piece a frame and the shortest first,
// the music left alone: played once the scene is up, an effect is not made in the frame it is
// first heard.
TEST_F(SoundPlayerTest, EffectsAreMadeAheadInFramesWithNothingElseToMake) {
    const auto counted = [](const std::shared_ptr<host::AudioClip>& whole, int& made) {
        return std::make_shared<host::AudioClip>("counted", kRate, 1, whole->frames(),
                                                 [whole, &made](std::vector<float>& samples) {
                                                     ++made;
                                                     samples = whole->samples();
                                                     return true;
                                                 });
    };
    int clickMade = 0, chimeMade = 0, musicMade = 0;
    const auto click = counted(Sine(0.1f, 880.0f), clickMade);
    const auto chime = counted(Sine(0.5f, 660.0f), chimeMade);
    const auto music = counted(Sine(4.0f), musicMade);
    bool built = false;
    world.RegisterSlicedScene("slow", [&](host::Scene& scene, host::World& w) {
        w.CreateObject("chime").AddComponent<host::AudioSource>(chime);
        return BuildUntil(scene, w, &built);
    });
    host::AudioSource& button = MakeSource(click);
    host::AudioSource& tune = MakeSource(music);
    world.SetSlicedBuilds(true);
    world.LoadScene("slow");
    world.RunFrame(1.0f / 60.0f, {});
    ASSERT_NE(world.sceneUnderWay(), nullptr);
    Record(
        [&](desktop::SoundPlayer& player) {
            // Frame by frame: a voice for each of the three sources, the click's samples, its
            // buffer, the chime's samples, its buffer.
            const struct {
                int click, chime;
            } frames[] = {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}};
            for (const auto& f : frames) {
                player.Sync(world);
                EXPECT_EQ(clickMade, f.click);
                EXPECT_EQ(chimeMade, f.chime);
            }
            EXPECT_EQ(musicMade, 0) << "a clip longer than a buffer waits";
            EXPECT_EQ(player.playingVoices(), 0) << "nothing is heard before it is played";
            built = true;
            world.RunFrame(1.0f / 60.0f, {});
            ASSERT_EQ(world.sceneUnderWay(), nullptr);
            button.loop = true;
            button.Play();
            player.Sync(world);
            EXPECT_EQ(player.playingVoices(), 1) << "heard in the frame it is played";
            EXPECT_EQ(clickMade, 1) << "made once, ahead";
        },
        3.0f);
    button.Stop();
    tune.Stop();
}

// A clip longer than one buffer is handed over a buffer a frame and heard in the frame its
// last is made; looping, it goes round all of them in order, with no gap where one buffer meets
// the next. The clip: three and a half buffers, tone in the first three and silence after.
TEST_F(SoundPlayerTest, ALongClipIsHandedOverABufferAFrameAndLoopsRoundThemAll) {
    constexpr size_t kBufferFrames = kRate / 20;
    std::vector<float> samples = Sine(0.2f)->samples();
    samples.resize(3 * kBufferFrames + kBufferFrames / 2);
    std::fill(samples.begin() + 3 * kBufferFrames, samples.end(), 0.0f);
    const size_t clipFrames = samples.size();
    host::AudioSource& source =
        MakeSource(std::make_shared<host::AudioClip>("long", kRate, 1, std::move(samples)));
    source.loop = true;
    const WaveFile wave = Record(
        [&](desktop::SoundPlayer& player) {
            source.Play();
            for (int frame = 1; frame <= 4; ++frame) {
                player.Sync(world);
                EXPECT_EQ(player.playingVoices(), frame == 4 ? 1 : 0) << "frame " << frame;
            }
            Wait(0.6);
        },
        static_cast<float>(kBufferFrames) / kRate);
    const size_t start = wave.FirstLoudFrame(0.05f);
    ASSERT_LT(start, wave.frames()) << "nothing was heard";
    const auto at = [&](double clips, double seconds) {
        return start +
               static_cast<size_t>((clips * static_cast<double>(clipFrames) / kRate + seconds) *
                                   wave.sampleRate);
    };
    const size_t window = static_cast<size_t>(0.005 * wave.sampleRate);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        ASSERT_GT(wave.frames(), at(round + 1, 0.0));
        for (size_t from = at(round, 0.002); from + window < at(round, 0.148); from += window)
            ASSERT_GT(wave.Peak(from, from + window), 0.2f)
                << "a gap " << from - start << " frames in";
        EXPECT_LT(wave.Peak(at(round, 0.155), at(round, 0.170)), 0.01f);
    }
    source.Stop();
}

// A long clip first heard some way in (its source ran on while it was made) starts in the
// buffer that moment falls in: four buffers, each a tone of its own loudness, and heard from
// halfway through the third. Looping, it goes on round to the first; not looping, it ends
// with the fourth.
TEST_F(SoundPlayerTest, ALongClipHeardPartWayInStartsInTheBufferItHasGotTo) {
    constexpr size_t kBufferFrames = kRate / 20;
    const float loudness[] = {0.1f, 0.2f, 0.3f, 0.4f};
    std::vector<float> samples = Sine(0.2f)->samples();
    samples.resize(4 * kBufferFrames);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= loudness[i / kBufferFrames] / kAmplitude;
    const auto clip = std::make_shared<host::AudioClip>("long", kRate, 1, std::move(samples));
    const double buffer = static_cast<double>(kBufferFrames) / kRate;
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "not looping");
        host::AudioSource& source = MakeSource(clip);
        source.loop = loop;
        float heardFrom = -1.0f;
        const WaveFile wave = Record(
            [&](desktop::SoundPlayer& player) {
                source.Play();
                for (int frame = 0; frame < 5; ++frame)
                    world.RunFrame(static_cast<float>(buffer / 2), {});
                for (int frame = 0; frame < 4; ++frame) player.Sync(world);
                ASSERT_EQ(player.playingVoices(), 1);
                heardFrom = player.VoiceTime(source);
                Wait(0.35);
            },
            static_cast<float>(buffer));
        EXPECT_NEAR(heardFrom, 2.5 * buffer, 0.01);
        const size_t start = wave.FirstLoudFrame(0.05f);
        ASSERT_LT(start, wave.frames()) << "nothing was heard";
        // Peaks over stretches, in buffers from the first sound heard, against the fourth
        // buffer's: the mixer pans and ramps the start, so loudness is told by ratios.
        const auto peak = [&](double from, double to) {
            return wave.Peak(start + static_cast<size_t>(from * buffer * wave.sampleRate),
                             start + static_cast<size_t>(to * buffer * wave.sampleRate));
        };
        const float fourth = peak(0.6, 1.2);
        ASSERT_GT(fourth, 0.1f);
        EXPECT_NEAR(peak(0.15, 0.32) / fourth, 0.75f, 0.08f) << "the rest of the third buffer";
        if (loop) {
            EXPECT_NEAR(peak(1.6, 2.2) / fourth, 0.25f, 0.08f) << "round to the first";
            EXPECT_NEAR(peak(2.6, 3.2) / fourth, 0.5f, 0.08f) << "then the second";
        } else {
            EXPECT_LT(peak(1.6, 3.5), 0.01f) << "nothing after the end";
        }
        source.Stop();
    }
}

// Without any usable output the game runs silent and says so once. OpenAL reads its settings
// once per process, so this runs in a fresh one.
TEST(SoundPlayerWithoutDevice, RunsSilentWithOneLogLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto conf = std::filesystem::temp_directory_path() /
                              ("qv-nosound-" + std::to_string(static_cast<long>(getpid())));
            std::ofstream(conf) << "drivers=no-such-backend\n";
            setenv("ALSOFT_CONF", conf.c_str(), 1);
            host::World world;
            host::LogCapture log(world.log());
            desktop::SoundPlayer player;
            player.Open(world.log());
            host::AudioSource& source =
                world.CreateObject("speaker").AddComponent<host::AudioSource>(Sine(0.1f));
            source.Play();
            player.Sync(world);
            std::filesystem::remove(conf);
            const bool ok = player.silent() && log.lines().size() == 1 &&
                            log.lines()[0] == "Sound is off: no audio device";
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
