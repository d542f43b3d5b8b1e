#pragma once
// Plays one clip at a time. Playback runs on the real clock, so sounds go on while the game
// is paused: a clip that does not loop stops by itself at its end, a looping one goes round
// until stopped. The backend makes the sound; it learns of each new start from `playCount`.

#include <memory>

#include "host/AudioClip.h"
#include "host/Component.h"

namespace host {

class Audio;

class AudioSource : public Component {
public:
    AudioSource() { SetReceivesFrameHooks(false); }
    explicit AudioSource(std::shared_ptr<AudioClip> clip) : AudioSource() {
        clip_ = std::move(clip);
    }
    ~AudioSource() override;

    bool loop = false;
    bool mute = false;  // keeps playing, silently
    float volume = 1.0f;
    bool playOnEnable = false;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Giving a new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Plays the clip from its start, restarting it if it was playing. Without a clip, or on a
    // source that is not running, nothing plays (the latter is logged).
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // Bumped by every Play that starts the clip.
    unsigned playCount() const { return playCount_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    // Moves playback on by real seconds; stops at the end of a clip that does not loop.
    void Advance(float seconds);

    std::shared_ptr<AudioClip> clip_;
    bool playing_ = false;
    float time_ = 0.0f;
    unsigned playCount_ = 0;
    Audio* audio_ = nullptr;  // where this source is listed while running
};

}  // namespace host
