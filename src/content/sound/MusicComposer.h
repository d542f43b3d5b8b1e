#pragma once
// The three background tracks: light, loopable tunes of 30 to 40 seconds, each a chord
// progression with a bass line, soft comping, a little percussion and a melody written from
// the chords (the same melody every run: phrases A A' B A, ending on the home note so the
// loop closes).

#include <memory>

#include "content/sound/ClipSynth.h"
#include "content/sound/Wavetables.h"

namespace content {

class MusicComposer {
public:
    static constexpr int kTrackCount = 3;

    // A track composed a bar at a time, so that making it can be spread over frames; the
    // finished track is the same as one composed at once.
    class Composition {
    public:
        // Track 1..kTrackCount; any other number gives track 1.
        Composition(const Wavetables& tables, int number);
        ~Composition();
        Composition(const Composition&) = delete;
        Composition& operator=(const Composition&) = delete;

        // Composes the next bar's backing or its melody, or, once every bar is in, the room's
        // echo, then the level:
        // true when the track is finished (and every call after).
        bool ComposeNext();
        ClipSynth& synth();

    private:
        struct State;
        std::unique_ptr<State> state_;
    };

    // A track's length, known without composing it.
    static float Seconds(int number);
};

}  // namespace content
