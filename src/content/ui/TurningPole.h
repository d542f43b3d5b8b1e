#pragma once
// A barber pole's glass whose stripes climb for ever, the way a turning pole's seem to: one
// picture of the wound bands, a little taller than the glass, seen through a window that
// slides up one band pair and starts again.

#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class Image;
struct Sprite;
}  // namespace host
class UiSprites;

class TurningPole : public host::Component {
public:
    host::Ref<host::Image> glass;
    // The windows onto the bands, one band pair climbed from first to last.
    std::vector<std::shared_ptr<host::Sprite>> phases;
    float turnsPerSecond = 0.6f;

    // `count` windows onto the bands of the game's pole picture, painted once.
    static std::vector<std::shared_ptr<host::Sprite>> Phases(UiSprites& sprites, int count);

    size_t phase() const { return phase_; }

protected:
    void OnFrame() override;

private:
    float turn_ = 0.0f;
    size_t phase_ = 0;
};
