#pragma once
// What the results screen adds to the figures: the title in green for a pass and red for a
// fail, one to three stars that pop in one after another, and for a pass confetti over the
// screen and a burst of coins from the coins row. It also keeps the level's best stars once
// its last task has passed. Coming back from the shop shows the stars at once, without the
// show.

#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Object.h"
#include "host/Routine.h"

namespace host {
class Image;
class SceneObject;
class Text;
struct Sprite;
}  // namespace host
class UiBurst;

class ResultsFlourish : public host::Component {
public:
    host::Ref<host::Text> title;
    host::Vec4 passColour{0.298f, 0.643f, 0.318f, 1.0f};
    host::Vec4 failColour{0.812f, 0.259f, 0.220f, 1.0f};
    std::vector<host::Ref<host::Image>> stars;
    std::shared_ptr<host::Sprite> litStar;
    // Confetti and coins are thrown on this layer, over everything else.
    host::Ref<host::SceneObject> layer;
    host::Ref<UiBurst> confettiBurst;
    host::Ref<UiBurst> coinBurst;
    std::shared_ptr<host::Sprite> coin;
    std::shared_ptr<host::Sprite> confetti;
    std::vector<host::Vec4> confettiColours;
    // Where the coins burst out, in the layer's units from its centre.
    host::Vec2 coinsAt{0.0f};
    int confettiCount = 70;
    int coinCount = 14;

    // The stars this result earned (0 for a fail).
    int earned() const { return earned_; }

protected:
    void OnFirstFrame() override;

private:
    host::Routine Celebrate(bool passed);
    void Light(size_t star);
    void ThrowConfetti();
    void BurstCoins();
    host::Image& Piece(const std::shared_ptr<host::Sprite>& sprite, host::Vec2 at, host::Vec2 size,
                       const host::Vec4& colour);

    int earned_ = 0;
    int pieces_ = 0;
};
