/*
 * Checks the sound controller on a rig of audio sources whose clips have telling names. Tools
 * share one source, background music and jingles share another, and the click, the timer tick and
 * the cry have their own. The tests call the controller directly, let the headless driver advance
 * playing time, then read clip, loop, mute and play count. Much of it settles which sound wins on
 * a shared source, and how the two stored switches mute their sources without stopping them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Utility.h"
#include "host/AudioSource.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/World.h"
#include "menus/SoundController.h"
#include "platform/headless/HeadlessDriver.h"
#include "support/Must.h"
#include "support/SoundRig.h"

namespace {

class SoundControllerTest : public ::testing::Test {
protected:
    SoundControllerTest() {
        world.log().SetSink({});
        // Both scenes are empty, so a controller exists only where a test builds a rig. The second
        // scene is there to have something to load over the first.
        world.RegisterScene("Menu", [](host::Scene&, host::World&) {});
        world.RegisterScene("Other", [](host::Scene&, host::World&) {});
        world.LoadSceneNow("Menu");
    }

    // This and the other accessors go through the rig, so MakeRig has to come first: before it the
    // pointer is null and dereferencing it is undefined.
    host::AudioSource& tools() const { return Must(rig().sound->audioSourceForSounds); }
    host::AudioSource& music() const { return Must(rig().sound->backgroundaudio); }
    SoundRig& rig() const { return *rig_; }
    // Fewer clips or tracks than the defaults leave gaps in the authored lists. Calling it again
    // replaces the earlier rig.
    void MakeRig(int toolClips = SoundRig::kToolClips, int tracks = 2) {
        rig_ = std::make_unique<SoundRig>(world, toolClips, tracks);
    }

    host::World world;
    headless::HeadlessDriver driver{world};

private:
    // Declared after the world and therefore destroyed before it, so the rig goes while the world
    // it was built in still exists.
    std::unique_ptr<SoundRig> rig_;
};

using Call = std::function<void(SoundController&)>;

// Each tool has a fixed clip: the razor, towel and comb play theirs once, the others loop while
// held.
TEST_F(SoundControllerTest, OneShotsAndLoopsTakeTheirClipFromTheSharedToolSource) {
    struct Case {
        const char* name;
        Call call;
        const char* clip;
        bool loop;
    };
    const std::vector<Case> cases = {
        {"razor", [](SoundController& s) { s.RazorSound(); }, "Tool1", false},
        {"towel", [](SoundController& s) { s.TowelSound(); }, "Tool4", false},
        {"comb", [](SoundController& s) { s.CombSound(); }, "Tool6", false},
        {"trimmer", [](SoundController& s) { s.TrimmerSound(true); }, "Tool2", true},
        {"scissor", [](SoundController& s) { s.ScissorSound(true); }, "Tool3", true},
        {"perfume", [](SoundController& s) { s.PerfumeSound(true); }, "Tool5", true},
        {"lotion", [](SoundController& s) { s.AfterShavingSound(true); }, "Tool7", true},
        {"shower", [](SoundController& s) { s.ShowerSound(true); }, "Tool8", true},
    };
    MakeRig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sound still playing would change the result: the scissors would only silence it, and
        // the other loops would leave a one-shot alone. Each case therefore starts from silence.
        tools().Stop();
        c.call(*rig().sound);
        EXPECT_TRUE(tools().isPlaying());
        EXPECT_EQ(SoundRig::ClipOn(tools()), c.clip);
        EXPECT_EQ(tools().loop, c.loop);
    }
}

TEST_F(SoundControllerTest, AOneShotRestartsFromTheBeginning) {
    MakeRig();
    rig().sound->RazorSound();
    driver.Step(20);
    // The count tells a fresh start from a clip that merely kept playing. The check that time has
    // passed matters too, since otherwise a time of 0 at the end would prove nothing.
    const unsigned starts = tools().playCount();
    ASSERT_GT(tools().time(), 0.0f);
    rig().sound->RazorSound();
    EXPECT_EQ(tools().playCount(), starts + 1);
    EXPECT_EQ(tools().time(), 0.0f);
}

// The scissors toggle the shared source. The first press stops whatever sounds and leaves its clip
// in place; the second finds silence and starts the scissors' own loop.
TEST_F(SoundControllerTest, AScissorPressOverARazorSoundOnlySilencesIt) {
    MakeRig();
    rig().sound->RazorSound();
    driver.Step(5);
    ASSERT_TRUE(tools().isPlaying());

    rig().sound->ScissorSound(true);
    EXPECT_FALSE(tools().isPlaying());
    EXPECT_EQ(SoundRig::ClipOn(tools()), "Tool1");

    rig().sound->ScissorSound(true);
    EXPECT_TRUE(tools().isPlaying());
    EXPECT_EQ(SoundRig::ClipOn(tools()), "Tool3");
    EXPECT_TRUE(tools().loop);
}

// Covers all eight pairs of two one-shots and four loops. The scissors are not among the loops
// because they silence a playing sound instead of giving way to it.
TEST_F(SoundControllerTest, ALoopingToolLeavesASoundingOneShotAlone) {
    const std::vector<std::pair<const char*, Call>> oneShots = {
        {"towel", [](SoundController& s) { s.TowelSound(); }},
        {"comb", [](SoundController& s) { s.CombSound(); }},
    };
    const std::vector<std::pair<const char*, Call>> loops = {
        {"trimmer", [](SoundController& s) { s.TrimmerSound(true); }},
        {"shower", [](SoundController& s) { s.ShowerSound(true); }},
        {"perfume", [](SoundController& s) { s.PerfumeSound(true); }},
        {"lotion", [](SoundController& s) { s.AfterShavingSound(true); }},
    };
    MakeRig();
    for (const auto& [shotName, shot] : oneShots) {
        for (const auto& [loopName, loop] : loops) {
            SCOPED_TRACE(std::string(shotName) + " then " + loopName);
            shot(*rig().sound);
            const std::string clip = SoundRig::ClipOn(tools());
            // Taken after the one-shot has started, so any rise would come from the loop call.
            const unsigned starts = tools().playCount();
            loop(*rig().sound);
            EXPECT_TRUE(tools().isPlaying());
            EXPECT_EQ(SoundRig::ClipOn(tools()), clip);
            EXPECT_FALSE(tools().loop);
            EXPECT_EQ(tools().playCount(), starts);
        }
    }
}

// All tools use one source, so releasing any of them silences it, even if another tool started the
// sound.
TEST_F(SoundControllerTest, ReleasingAnyToolStopsWhateverToolSoundIsPlaying) {
    const std::vector<std::pair<const char*, Call>> releases = {
        {"trimmer", [](SoundController& s) { s.TrimmerSound(false); }},
        {"scissor", [](SoundController& s) { s.ScissorSound(false); }},
        {"perfume", [](SoundController& s) { s.PerfumeSound(false); }},
        {"lotion", [](SoundController& s) { s.AfterShavingSound(false); }},
        {"shower", [](SoundController& s) { s.ShowerSound(false); }},
        {"time out", [](SoundController& s) { s.StopAudioSourceForSound(false); }},
    };
    MakeRig();
    for (const auto& [name, release] : releases) {
        SCOPED_TRACE(name);
        // Restarted for every case, because the release before it left the source silent.
        rig().sound->ShowerSound(true);
        ASSERT_TRUE(tools().isPlaying());
        release(*rig().sound);
        EXPECT_FALSE(tools().isPlaying());
    }
    rig().sound->TrimmerSound(true);
    // The argument says whether the sound may go on: false stops it, as in the table above, and
    // true leaves it playing.
    rig().sound->StopAudioSourceForSound(true);
    EXPECT_TRUE(tools().isPlaying());
}

// Passing true toggles, so a second true stops the tick instead of restarting it. Passing false
// stops it and does no harm when it is already silent.
TEST_F(SoundControllerTest, TheTimerTickTogglesAndStops) {
    MakeRig();
    host::AudioSource& tick = Must(rig().sound->timerSound);
    rig().sound->TimerSound(true);
    EXPECT_TRUE(tick.isPlaying());
    rig().sound->TimerSound(true);
    EXPECT_FALSE(tick.isPlaying());
    rig().sound->TimerSound(true);
    rig().sound->TimerSound(false);
    EXPECT_FALSE(tick.isPlaying());
    rig().sound->TimerSound(false);
    EXPECT_FALSE(tick.isPlaying());
}

TEST_F(SoundControllerTest, ClickAndCryPlayTheirOwnSources) {
    MakeRig();
    rig().sound->ButtonClickAudio();
    rig().sound->FaceCutPain();
    EXPECT_TRUE(Must(rig().sound->buttonClick).isPlaying());
    EXPECT_TRUE(Must(rig().sound->facePainAudio).isPlaying());
    // Neither sound may borrow the tool or music source, or a click would cut off whatever is
    // playing there.
    EXPECT_FALSE(tools().isPlaying());
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(SoundControllerTest, JinglesShareTheMusicSourceAndFollowTheMusicSwitch) {
    struct Case {
        const char* name;
        Call call;
        const char* clip;
    };
    const std::vector<Case> jingles = {
        {"win", [](SoundController& s) { s.WinPlaySoud(); }, "Win"},
        {"lose", [](SoundController& s) { s.looseplaysound(); }, "Lose"},
        {"coin add", [](SoundController& s) { s.CoinAddSound(); }, "CoinAdd"},
        {"coin remove", [](SoundController& s) { s.CoinRemoveSound(); }, "CoinRemove"},
    };
    MakeRig();
    // Puts a looping track on the source first, so the check below shows that a jingle also
    // switches the loop off. A jingle that kept the flag would repeat for ever.
    rig().sound->BackgroundMusicPlay();
    for (const Case& c : jingles) {
        SCOPED_TRACE(c.name);
        c.call(*rig().sound);
        EXPECT_EQ(SoundRig::ClipOn(music()), c.clip);
        EXPECT_FALSE(music().loop);
        EXPECT_TRUE(music().isPlaying());
    }

    // Sound off, music on: heard.
    rig().sound->SoundButtonClicked();
    rig().sound->WinPlaySoud();
    EXPECT_FALSE(music().mute);
    EXPECT_TRUE(tools().mute);

    // Sound on, music off: silenced.
    rig().sound->SoundButtonClicked();
    rig().sound->MusicButtonClicked();
    rig().sound->looseplaysound();
    EXPECT_TRUE(music().mute);
    EXPECT_FALSE(tools().mute);
    // The music switch mutes and does not stop, so the jingle runs on unheard.
    EXPECT_TRUE(music().isPlaying());
}

// Every source except the music must follow this switch: a new effect source has to be muted here
// as well. The setting holds 1 for on and 0 for off.
TEST_F(SoundControllerTest, TheSoundSwitchMutesEverySourceButTheMusicAndIsStored) {
    MakeRig();
    SoundController& s = *rig().sound;
    s.SoundButtonClicked();
    EXPECT_FALSE(s.isSoundOn);
    for (const auto* source :
         {&s.audioSourceForSounds, &s.buttonClick, &s.timerSound, &s.facePainAudio}) {
        EXPECT_TRUE(Must(*source).mute) << Must(*source).object().name();
    }
    EXPECT_FALSE(music().mute);
    EXPECT_EQ(world.settings().GetInt(Utility::Sound, -1), 0);

    s.SoundButtonClicked();
    EXPECT_TRUE(s.isSoundOn);
    EXPECT_FALSE(tools().mute);
    EXPECT_EQ(world.settings().GetInt(Utility::Sound, -1), 1);
}

TEST_F(SoundControllerTest, TheMusicSwitchReplaysTheCurrentClipLoopingBothWays) {
    MakeRig();
    SoundController& s = *rig().sound;
    // A jingle does not loop, so finding the loop flag set after the press shows that the switch
    // itself sets it.
    s.CoinAddSound();
    driver.Step(10);
    ASSERT_GT(music().time(), 0.0f);

    s.MusicButtonClicked();
    EXPECT_FALSE(s.isMusicOn);
    EXPECT_TRUE(music().mute);
    EXPECT_EQ(world.settings().GetInt(Utility::Music, -1), 0);
    EXPECT_EQ(SoundRig::ClipOn(music()), "CoinAdd");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(music().loop);
    EXPECT_EQ(music().time(), 0.0f);

    // Moves the clip on again, so that a time of 0 after the second press is a real restart and
    // not left over from the first.
    driver.Step(10);
    s.MusicButtonClicked();
    EXPECT_TRUE(s.isMusicOn);
    EXPECT_FALSE(music().mute);
    EXPECT_EQ(world.settings().GetInt(Utility::Music, -1), 1);
    EXPECT_EQ(music().time(), 0.0f);
    EXPECT_TRUE(music().isPlaying());

    // Looping: still sounding well past the clip's length.
    driver.RunSeconds(SoundRig::kClipSeconds * 2.5f);
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(SoundControllerTest, BackgroundMusicDrawsATrackAndLoopsIt) {
    MakeRig(SoundRig::kToolClips, 3);
    std::vector<bool> seen(3, false);
    // The track is drawn at random. With even draws, the chance that 60 of them miss one of the
    // three tracks is below one in ten billion.
    for (int i = 0; i < 60; ++i) {
        rig().sound->BackgroundMusicPlay();
        const std::string clip = SoundRig::ClipOn(music());
        ASSERT_EQ(clip.rfind("Track", 0), 0u) << clip;
        // The last character of the clip name serves as the index, so Track2 marks entry 2. This
        // holds only up to ten tracks.
        seen[static_cast<size_t>(clip.back() - '0')] = true;
        EXPECT_TRUE(music().loop);
        EXPECT_TRUE(music().isPlaying());
    }
    EXPECT_EQ(seen, std::vector<bool>(3, true));
}

TEST_F(SoundControllerTest, ClipsMissingFromTheAuthoredListsPlayNothing) {
    // Three tool clips include the razor's Tool1 but none of Tool4 to Tool8, which the calls below
    // ask for. With no tracks at all, the random draw has an empty list to cope with.
    MakeRig(/*toolClips=*/3, /*tracks=*/0);
    SoundController& s = *rig().sound;
    const std::vector<std::pair<const char*, Call>> calls = {
        {"towel", [](SoundController& c) { c.TowelSound(); }},
        {"comb", [](SoundController& c) { c.CombSound(); }},
        {"perfume", [](SoundController& c) { c.PerfumeSound(true); }},
        {"lotion", [](SoundController& c) { c.AfterShavingSound(true); }},
        {"shower", [](SoundController& c) { c.ShowerSound(true); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        call(s);
        EXPECT_FALSE(tools().isPlaying());
    }
    // Entries that are authored still play.
    s.RazorSound();
    EXPECT_EQ(SoundRig::ClipOn(tools()), "Tool1");
    EXPECT_TRUE(tools().isPlaying());

    s.BackgroundMusicPlay();
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(SoundControllerTest, OneControllerLivesThroughEveryLoad) {
    MakeRig();
    SoundController* first = rig().sound;
    // Switched off to mark this controller: a new one starts with sound on, so the mark shows
    // whose state survived.
    first->SoundButtonClicked();
    world.LoadSceneNow("Other");
    ASSERT_EQ(SoundController::instance.get(), first);

    // Stands for a scene that brings its own controller while the first is still alive.
    SoundRig duplicate(world);
    // A reference of this kind tests false once its object is gone, so it can be checked after the
    // removal. The frame stepped next gives that removal time to happen.
    const host::Ref<host::SceneObject> arrived = duplicate.object;
    driver.Step();
    EXPECT_EQ(SoundController::instance.get(), first);
    EXPECT_FALSE(first->isSoundOn);
    EXPECT_FALSE(arrived) << "the duplicate removes itself";
    EXPECT_TRUE(Must(first->audioSourceForSounds).mute) << "the first keeps its state";
}

// The main menu restores both switches each time it opens: a read with -1 marks a first
// launch, the stored value decides the switch's opposite, and one press flips it back.
void RestoreSwitch(host::SettingsStore& store, const std::string& key, bool& flag,
                   const std::function<void()>& press) {
    if (store.GetInt(key, -1) == -1) store.SetInt(key, 1);
    // The flag is set to the opposite on purpose, because the press flips it. A stored 1 gives
    // false, and the press then makes it true and stores 1 again; a stored 0 gives true, then
    // false and 0.
    flag = store.GetInt(key, 0) == 0;
    press();
}

TEST_F(SoundControllerTest, TheMenuRestoreLeavesTheStoredSwitches) {
    struct Case {
        const char* name;
        int storedSound;  // -1: never stored
        int storedMusic;
        bool soundOn;
        bool musicOn;
    };
    const std::vector<Case> cases = {
        {"first launch", -1, -1, true, true},
        {"both off", 0, 0, false, false},
        {"sound off", 0, 1, false, true},
        {"music off", 1, 0, true, false},
    };
    MakeRig();
    SoundController& s = *rig().sound;
    host::SettingsStore& store = world.settings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, values from the case before would remain and a first launch could not be
        // tested. The switch flags need no reset, since the restore overwrites them.
        store.DeleteAll();
        if (c.storedSound >= 0) store.SetInt(Utility::Sound, c.storedSound);
        if (c.storedMusic >= 0) store.SetInt(Utility::Music, c.storedMusic);
        RestoreSwitch(store, Utility::Sound, s.isSoundOn, [&] { s.SoundButtonClicked(); });
        RestoreSwitch(store, Utility::Music, s.isMusicOn, [&] { s.MusicButtonClicked(); });
        EXPECT_EQ(s.isSoundOn, c.soundOn);
        EXPECT_EQ(s.isMusicOn, c.musicOn);
        EXPECT_EQ(store.GetInt(Utility::Sound, -1), c.soundOn ? 1 : 0);
        EXPECT_EQ(store.GetInt(Utility::Music, -1), c.musicOn ? 1 : 0);
        EXPECT_EQ(tools().mute, !c.soundOn);
        EXPECT_EQ(music().mute, !c.musicOn);
        // The restoring press replays the music with looping on, even when it ends up muted.
        EXPECT_TRUE(music().loop);
    }
}

}  // namespace
