#pragma once
// The world's sound: every running audio source, moved on by real time at the start of each
// frame. A backend walks `sources()` when `playbackVersion` has changed since it last looked,
// and starts, restarts or stops its voices to match.

#include <vector>

namespace host {

class World;
class AudioSource;

class Audio {
public:
    explicit Audio(World& world);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Enabled sources on active objects, in the order they started running.
    const std::vector<AudioSource*>& sources() const { return sources_; }
    // Bumped when any source starts, stops (by a call or at the end of its clip) or changes clip.
    unsigned playbackVersion() const { return playbackVersion_; }

private:
    friend class AudioSource;
    void Add(AudioSource& source) { sources_.push_back(&source); }
    void Remove(AudioSource& source);
    void Changed() { ++playbackVersion_; }
    void Advance();

    World& world_;
    std::vector<AudioSource*> sources_;
    unsigned playbackVersion_ = 0;
};

}  // namespace host
