#pragma once
// Every sound of the game, registered as "Sound/<name>" and synthesised the first time it
// is played (a game without sound synthesises none):
//   one-shots  "Click", "Razor", "Towel", "Comb", "TimerTick", "Cry", "Win", "Lose",
//              "CoinAdd", "CoinRemove", "Lock" (a locked thing touched), "StarPop",
//              "Snip 1" ... "Snip 5" (one cut, each a little higher than the last)
//   loops      "Trimmer", "Scissor", "Perfume", "Lotion", "Shower" (seamless when looped)
//   music      "Music 1", "Music 2", "Music 3"
// The sound controller's tool list is kToolSoundOrder (its entry 0 has no entry point and
// holds the click).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/AudioClip.h"
#include "host/Resources.h"

namespace content {

class SoundLibrary {
public:
    static constexpr std::array<const char*, 9> kToolSoundOrder = {
        "Sound/Click",   "Sound/Razor", "Sound/Trimmer", "Sound/Scissor", "Sound/Towel",
        "Sound/Perfume", "Sound/Comb",  "Sound/Lotion",  "Sound/Shower"};

    static constexpr int kSnipCount = 5;
    static constexpr const char* kLock = "Sound/Lock";
    static constexpr const char* kStarPop = "Sound/StarPop";
    static std::string SnipPath(int index);

    // Every clip, keyed by its path, none of them made yet.
    static std::vector<std::pair<std::string, std::shared_ptr<host::AudioClip>>> MakeAll();
    static void Register(host::Resources& resources);
};

}  // namespace content
