#pragma once
// The three background tracks: light, loopable tunes of 30 to 40 seconds, each a chord
// progression with a bass line, soft comping, a little percussion and a melody written from
// the chords (the same melody every run: phrases A A' B A, ending on the home note so the
// loop closes).

#include "content/sound/ClipSynth.h"
#include "content/sound/Wavetables.h"

namespace content {

class MusicComposer {
public:
    static constexpr int kTrackCount = 3;

    // Track 1..kTrackCount; any other number gives track 1.
    static ClipSynth Track(const Wavetables& tables, int number);
    // Its length, known without composing it.
    static float Seconds(int number);
};

}  // namespace content
