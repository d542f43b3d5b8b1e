#pragma once
// A sound controller as the first scene authors it: five sources, nine tool clips, two music
// tracks and the jingles, each clip a second of silence long enough to still be playing a
// few frames later.

#include <memory>
#include <string>

#include "host/World.h"

namespace host {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace host
class SoundController;

class SoundRig {
public:
    static constexpr int kToolClips = 9;
    static constexpr float kClipSeconds = 1.0f;

    // Adds the controller to the active scene of `world`; `toolClips` entries of SoundClip.
    explicit SoundRig(host::World& world, int toolClips = kToolClips, int musicTracks = 2);

    SoundController* sound = nullptr;
    host::SceneObject* object = nullptr;

    static std::shared_ptr<host::AudioClip> Clip(const std::string& name);
    // The clip now on a source, by name; empty when it has none.
    static std::string ClipOn(const host::AudioSource& source);
};
