#pragma once
// The little snip each cut makes, on top of the tool's own buzz or rasp: a few voices that
// take turns, each snip drawn from clips pitched a little apart so a run of cuts never
// sounds like one sample repeated. It follows the sound switch, and a burst of cuts in one
// moment (a trimmer through a thick patch) makes one snip, not a roar.

#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class AudioClip;
class AudioSource;
}  // namespace host

class CutSounds : public host::Component {
public:
    CutSounds() { SetReceivesFrameHooks(false); }

    std::vector<std::shared_ptr<host::AudioClip>> snips;
    // Seconds of game time that must pass between two snips.
    float minimumGap = 0.045f;
    int voiceCount = 4;

    void Snip();

private:
    std::vector<host::Ref<host::AudioSource>> voices_;
    size_t nextVoice_ = 0;
    double lastSnip_ = -1.0;
};
