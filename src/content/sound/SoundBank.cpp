/*
 * Looks up clips by path in the world's resources, logs those that are absent, and refills the
 * sound controller's lists and single clips.
 */
#include "content/sound/SoundBank.h"

#include <string>

#include "content/sound/SoundLibrary.h"
#include "host/AudioClip.h"
#include "host/World.h"
#include "menus/SoundController.h"

std::shared_ptr<host::AudioClip> SoundBank::Clip(host::World& world, std::string_view path) {
    auto clip = world.resources().Load<host::AudioClip>(path);
    if (!clip) world.log().Write("Sound clip not registered: \"" + std::string(path) + "\"");
    return clip;
}

void SoundBank::Fill(host::World& world, SoundController& sound) {
    sound.SoundClip.clear();
    // An absent clip still takes its slot, empty, so the later tool sounds keep their positions.
    for (const std::string_view path : content::SoundLibrary::kToolSoundOrder) sound.SoundClip.push_back(Clip(world, path));
    sound.backgroundAudioClip.clear();
    // Absent tracks are left out, so this list can be shorter than kMusic.
    for (const std::string_view path : kMusic)
        if (auto clip = Clip(world, path)) sound.backgroundAudioClip.push_back(std::move(clip));
    sound.winAudioClip = Clip(world, kWin);
    sound.LooseAudioClip = Clip(world, kLose);
    sound.coinAddClip = Clip(world, kCoinAdd);
    sound.coinRemoveClp = Clip(world, kCoinRemove);
}
