#pragma once
// The clips the sound controller plays, by resource path, in the order it addresses them:
// tool sounds by position (0 is the click, which no tool entry plays), music tracks drawn at
// random, and the jingles and coin sounds.

#include <array>
#include <memory>
#include <string_view>

namespace host {
class AudioClip;
class World;
}  // namespace host
class SoundController;

class SoundBank {
public:
    // The tool clips by position are the look's own list (SoundLibrary::kToolSoundOrder).
    static constexpr std::array<std::string_view, 3> kMusic = {"Sound/Music 1", "Sound/Music 2",
                                                               "Sound/Music 3"};
    static constexpr std::string_view kClick = "Sound/Click";
    static constexpr std::string_view kTimerTick = "Sound/TimerTick";
    static constexpr std::string_view kCry = "Sound/Cry";
    static constexpr std::string_view kWin = "Sound/Win";
    static constexpr std::string_view kLose = "Sound/Lose";
    static constexpr std::string_view kCoinAdd = "Sound/CoinAdd";
    static constexpr std::string_view kCoinRemove = "Sound/CoinRemove";

    // The registered clip; an absent one is logged and comes back empty, which plays nothing.
    static std::shared_ptr<host::AudioClip> Clip(host::World& world, std::string_view path);
    // Gives the controller its lists and single clips.
    static void Fill(host::World& world, SoundController& sound);
};
