#pragma once
// Where the pieces of a style stand: points spread evenly over the skin of the style's
// regions (no two roots closer than the style's spacing), each with the direction its tuft
// grows, its length and width. The layout is a pure function of the style, so the scenes,
// the authoring command and the goal pictures all see the same pieces in the same order.

#include <memory>
#include <vector>

#include "content/look/FaceRegions.h"
#include "content/look/StyleCatalog.h"
#include "host/Math.h"

namespace content {

struct PiecePlacement {
    host::Vec3 position;   // root on the skin, head space
    host::Vec3 direction;  // unit, the way the tuft grows
    float length = 0.0f;
    float width = 0.0f;
    FaceRegion region = FaceRegion::None;

    host::Vec3 tip() const { return position + direction * length; }
    bool operator==(const PiecePlacement&) const = default;
    // Turns a tuft's own +Y axis onto `direction`.
    host::Quat rotation() const;
};

// The skin sampled densely once, for every layout to choose from.
class SkinSamples {
public:
    struct Sample {
        host::Vec3 position;
        host::Vec3 normal;
        FaceRegion region;
        std::uint32_t order;  // a shuffled rank, so thinning does not follow the sampling pattern
    };

    // Every sample, taken at once.
    SkinSamples();
    // None yet: Take adds them a share at a time.
    struct InShares {};
    explicit SkinSamples(InShares) {}

    // Casts up to `directions` more of the directions the skin is sampled along; true once
    // all are cast and the samples complete, the same as those taken at once.
    bool Take(int directions);
    bool complete() const { return cast_ == kDirections; }
    const std::vector<Sample>& samples() const { return samples_; }

private:
    static constexpr int kDirections = 7000;

    std::vector<Sample> samples_;
    int cast_ = 0;
};

class PieceLayout {
public:
    // In child order: from the lowest root up, then left to right.
    static std::vector<PiecePlacement> For(const PieceStyle& style, const SkinSamples& skin);

    // The same layout made a share of the skin's samples at a time, so that no one frame
    // pays for all of it. The skin must be complete, and outlive it.
    class InShares {
    public:
        InShares(const PieceStyle& style, const SkinSamples& skin);
        ~InShares();
        InShares(const InShares&) = delete;
        InShares& operator=(const InShares&) = delete;

        // Goes through up to `samples` more of the skin's samples; true once the layout is
        // whole.
        bool Place(size_t samples);
        // The whole layout, once Place said so.
        std::vector<PiecePlacement> Take();

    private:
        struct State;
        std::unique_ptr<State> state_;
    };
};

}  // namespace content
