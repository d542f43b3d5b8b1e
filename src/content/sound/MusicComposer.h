#pragma once
// The three background tracks: light, loopable tunes of 30 to 40 seconds, each a chord
// progression with a bass line, soft comping, a little percussion and a melody written from
// the chords (the same melody every run: phrases A A' B A, ending on the home note so the
// loop closes).

#include <cstddef>
#include <memory>

#include "content/sound/ClipSynth.h"
#include "content/sound/Wavetables.h"

namespace content {

class MusicComposer {
public:
    static constexpr int kTrackCount = 3;

    // Work in one piece of a composition, in samples mixed (a note's sample counts for
    // several): well under a millisecond in a browser, about a hundred pieces a track.
    static constexpr size_t kSamplesPerPiece = 196608;

    // A track composed a share at a time, so that making it can be spread over frames: each
    // piece does at most so much work. The finished track is the same however it is split.
    class Composition {
    public:
        // Track 1..kTrackCount; any other number gives track 1.
        Composition(const Wavetables& tables, int number,
                    size_t samplesPerPiece = kSamplesPerPiece);
        ~Composition();
        Composition(const Composition&) = delete;
        Composition& operator=(const Composition&) = delete;

        // Composes the next piece: the track's silence, bar by bar its backing and its
        // melody, then the room's echo and the level. True when the track is finished (and
        // every call after).
        bool ComposeNext();
        // The track, once it is finished.
        ClipSynth& synth();

    private:
        struct State;
        std::unique_ptr<State> state_;
        size_t samplesPerPiece_;
    };

    // A track's length, known without composing it.
    static float Seconds(int number);
};

}  // namespace content
