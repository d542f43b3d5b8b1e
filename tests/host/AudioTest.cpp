/*
 * Checks AudioClip, AudioSource and the Audio registry without a sound device. Sources advance as
 * the headless driver steps by 0.1 s, so a clip's length decides on which step playback ends.
 * Clips with a maker function produce their samples on demand, and playing one in the model
 * doesn't trigger that. Audio lists the enabled sources and raises a version number on playback
 * changes, from which a backend can tell that something happened.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "host/Audio.h"
#include "host/AudioSource.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

using namespace host;

namespace {

// A silent clip of the given length at 100 samples a second.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds, int channels = 1) {
    // Adding 0.5 rounds to the nearest frame. Plain truncation would lose a frame whenever the
    // product lands just below a whole number.
    const auto frames = static_cast<size_t>(seconds * 100.0f + 0.5f);
    // Samples are counted per channel: 0.5 s in stereo is 50 frames but 100 values.
    return std::make_shared<AudioClip>(name, 100, channels,
                                       std::vector<float>(frames * channels, 0.0f));
}

class AudioTest : public ::testing::Test {
protected:
    World world;
    headless::HeadlessDriver driver{world, 0.1f};
    SceneObject* holder = nullptr;
    AudioSource* source = nullptr;

    void SetUp() override {
        // Both pointers are filled in while the scene is built, and the scene owns the objects.
        // They dangle once the holder is destroyed.
        world.RegisterScene("S", [this](Scene& s, World&) {
            holder = &s.CreateRoot("sounds");
            source = &holder->AddComponent<AudioSource>();
        });
        world.LoadSceneNow("S");
    }
};

}  // namespace

TEST(AudioClipTest, LengthIsFramesOverSampleRate) {
    EXPECT_FLOAT_EQ(Clip("mono", 1.5f)->length(), 1.5f);
    EXPECT_FLOAT_EQ(Clip("stereo", 0.5f, 2)->length(), 0.5f);
    EXPECT_EQ(Clip("stereo", 0.5f, 2)->frames(), 50u);
    EXPECT_FLOAT_EQ(AudioClip("empty", 0, 0, {}).length(), 0.0f)
        << "a bad rate does not divide by 0";
}

// A clip made on first use plays out its promised length without being made, and is made
// once, by the first reader of its samples.
TEST_F(AudioTest, AClipMadeOnFirstUseIsMadeOnceAndOnlyWhenItsSamplesAreRead) {
    int made = 0;
    // The 30 frames at 100 a second promise 0.3 s before any sample exists. The maker must then
    // deliver 30 frames times 2 channels, or 60 values, and returns true to say the clip is whole.
    const auto clip = std::make_shared<AudioClip>("music", 100, 2, 30, [&made](auto& samples) {
        ++made;
        samples.assign(60, 0.25f);
        return true;
    });
    EXPECT_FLOAT_EQ(clip->length(), 0.3f);
    source->SetClip(clip);
    source->Play();
    driver.Step(4);
    EXPECT_FALSE(source->isPlaying()) << "stopped at its promised end";
    EXPECT_EQ(made, 0) << "playing in the model needs no samples";
    EXPECT_FALSE(clip->made());
    EXPECT_EQ(clip->samples(), std::vector<float>(60, 0.25f));
    // The same address on both reads shows that the samples are kept and not made again.
    EXPECT_EQ(&clip->samples(), &clip->samples());
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(clip->made());
}

// A maker in pieces makes a piece per call until the clip is whole; asking for the samples
// makes whatever is left at once.
TEST(AudioClipTest, AClipMadeInPiecesIsWholeAfterItsLastPieceOrWhenItsSamplesAreRead) {
    // The caller passes its own counter, so each clip's maker calls are counted apart. Each piece
    // appends its own index, which makes a lost or repeated piece visible in the samples.
    const auto inPieces = [](int* calls) {
        return std::make_shared<AudioClip>("music", 100, 1, 3, [calls](std::vector<float>& s) {
            ++*calls;
            s.push_back(static_cast<float>(s.size()));
            return s.size() == 3;
        });
    };
    int calls = 0;
    const auto stepped = inPieces(&calls);
    EXPECT_FALSE(stepped->MakePiece());
    EXPECT_FALSE(stepped->made());
    EXPECT_FALSE(stepped->MakePiece());
    EXPECT_TRUE(stepped->MakePiece());
    EXPECT_TRUE(stepped->made());
    EXPECT_TRUE(stepped->MakePiece()) << "a whole clip needs no more pieces";
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(stepped->samples(), (std::vector<float>{0, 1, 2}));

    int readCalls = 0;
    const auto read = inPieces(&readCalls);
    EXPECT_FALSE(read->MakePiece());
    EXPECT_EQ(read->samples(), (std::vector<float>{0, 1, 2}));
    // Reading goes on from the piece already made: one call before, two more for the rest.
    // Starting over would have given four.
    EXPECT_EQ(readCalls, 3);
}

TEST_F(AudioTest, AOneShotStopsByItselfAfterItsLength) {
    source->SetClip(Clip("razor", 0.35f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Three steps reach 0.3 of 0.35 s and the fourth passes the end. The time is compared with a
    // tolerance because adding up 0.1 as a float isn't exact.
    driver.Step(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-5f);
    driver.Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ALoopGoesRoundUntilStopped) {
    source->SetClip(Clip("trimmer", 0.25f));
    source->loop = true;
    source->Play();
    // One second is four rounds of the 0.25 s clip, and time() gives the position within the
    // current round, not the total.
    driver.Step(10);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.25f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    driver.Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopingTurnedOnAfterPlayStillApplies) {
    // The music start: play, then turn looping on.
    source->SetClip(Clip("music", 0.25f));
    source->Play();
    // The flag is looked at during playback, not fixed by Play. Five steps make 0.5 s, twice the
    // clip's length, so a one-shot would have stopped.
    source->loop = true;
    driver.Step(5);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, SoundsGoOnWhileTheGameIsPaused) {
    source->SetClip(Clip("tick", 0.35f));
    world.time().SetTimeScale(0.0f);
    source->Play();
    driver.Step(2);
    EXPECT_GT(source->time(), 0.0f) << "playback follows the real clock";
    driver.Step(2);
    EXPECT_FALSE(source->isPlaying()) << "and a one-shot still ends";
}

TEST_F(AudioTest, PlayRestartsFromTheStartAndCountsEachStart) {
    source->SetClip(Clip("razor", 1.0f));
    source->Play();
    driver.Step(5);
    const unsigned before = source->playCount();
    // The source is still playing here. The count rises all the same, so a restart can be told
    // from playback that simply went on.
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->playCount(), before + 1);
}

TEST_F(AudioTest, WithoutAClipOrWhileSwitchedOffNothingPlays) {
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "no clip";

    source->SetClip(Clip("click", 1.0f));
    // Play on a disabled source is refused with a log line and isn't remembered for later; the
    // test calls it again after enabling.
    source->SetEnabled(false);
    LogCapture log(world.log());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("disabled audio source"));

    source->SetEnabled(true);
    source->Play();
    // No step follows, so the sound has to stop within the SetActive call itself.
    holder->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "switching the object off stops its sound";
}

TEST_F(AudioTest, ANewClipStopsTheOldOne) {
    source->SetClip(Clip("win", 1.0f));
    source->Play();
    // Setting a clip stops playback but doesn't start the new one; that takes another Play.
    source->SetClip(Clip("coin", 1.0f));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, TheBackendSeesSourcesAndEveryPlaybackChange) {
    Audio& audio = world.Get<Audio>();
    auto& second = holder->AddComponent<AudioSource>(Clip("music", 0.15f));
    EXPECT_EQ(audio.sources(), (std::vector<AudioSource*>{source, &second}));

    unsigned v = audio.playbackVersion();
    second.Play();
    // Changes are tested as "greater than", so one event may raise the version by more than one.
    EXPECT_GT(audio.playbackVersion(), v);
    v = audio.playbackVersion();
    // Two steps pass the 0.15 s length, and an end reached without a call to Stop must raise the
    // version too.
    driver.Step(2);  // the clip ends by itself
    EXPECT_FALSE(second.isPlaying());
    EXPECT_GT(audio.playbackVersion(), v);
    v = audio.playbackVersion();
    second.Stop();
    EXPECT_EQ(audio.playbackVersion(), v) << "stopping a silent source changes nothing";

    // A disabled source leaves the list although its object still exists.
    second.SetEnabled(false);
    EXPECT_EQ(audio.sources(), std::vector<AudioSource*>{source});
    world.Destroy(*holder);
    driver.Step();
    EXPECT_TRUE(audio.sources().empty());
}

TEST_F(AudioTest, PlayOnEnableStartsWhenTheSourceComesOn) {
    // The source is switched off first because playOnEnable acts on the change from off to on.
    source->SetEnabled(false);
    source->SetClip(Clip("ambience", 1.0f));
    source->playOnEnable = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
}
