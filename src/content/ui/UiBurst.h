#pragma once
// Pictures thrown across the interface and left to fall: confetti that flutters down
// turning over, coins that burst out of a pile. Each piece flies under gravity, turns by
// narrowing and widening (the interface draws no rotation), fades over its last third and
// is hidden at the end of its life. Real time, so it plays on whatever the time scale.

#include <vector>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Object.h"

namespace host {
class Image;
}

class UiBurst : public host::Component {
public:
    host::Vec2 gravity{0.0f, -1400.0f};  // canvas units per second squared
    float drag = 0.6f;                   // share of the speed lost per second

    // `turns` is how many times a second the piece turns over (0: not at all).
    void Throw(host::Image& piece, host::Vec2 velocity, float turns, float life);
    // Pieces still in the air.
    int flying() const;

protected:
    void OnFrame() override;

private:
    struct Piece {
        host::Ref<host::Image> image;
        host::Vec2 velocity{0.0f};
        float turns = 0.0f;
        float age = 0.0f;
        float life = 1.0f;
        float alpha = 1.0f;
    };
    std::vector<Piece> pieces_;
};
