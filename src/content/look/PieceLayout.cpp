#include "content/look/PieceLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "content/look/HeadShape.h"

namespace content {
namespace {

using host::Vec3;

// Integer hash giving well-spread bits for consecutive inputs; the layouts' only source of
// variety, so they come out the same on every run and machine.
std::uint32_t Mix32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float Unit(std::uint32_t seed) {
    return static_cast<float>(Mix32(seed) >> 8) / static_cast<float>(1u << 24);
}

// Which way pieces lie along the skin in each region before they lean out.
Vec3 FlowOf(FaceRegion region, const Vec3& p) {
    const float side = p.x < 0.0f ? -1.0f : 1.0f;
    switch (region) {
        case FaceRegion::UpperLip:
        case FaceRegion::MouthCorners:
            return Vec3(0.35f * side, -1.0f, 0.0f);
        case FaceRegion::Fringe:
            return Vec3(0.15f * side, -1.0f, 0.5f);
        case FaceRegion::Top:
            return Vec3(0.2f * side, -0.3f, -1.0f);
        case FaceRegion::Sides:
            return Vec3(0.0f, -1.0f, -0.45f);
        case FaceRegion::Back:
            return Vec3(0.0f, -1.0f, -0.2f);
        default:
            return Vec3(0.0f, -1.0f, 0.1f);
    }
}

// Buckets roots by cell of one spacing, so the distance test looks at 27 cells only.
class RootGrid {
public:
    explicit RootGrid(float cell) : cell_(cell) {}

    bool HasRootNear(const Vec3& p, float distance) const {
        const glm::ivec3 c = CellOf(p);
        for (int dz = -1; dz <= 1; ++dz)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    auto it = cells_.find(Key(c + glm::ivec3(dx, dy, dz)));
                    if (it == cells_.end()) continue;
                    for (const Vec3& q : it->second)
                        if (glm::length(q - p) < distance) return true;
                }
        return false;
    }
    void Add(const Vec3& p) { cells_[Key(CellOf(p))].push_back(p); }

private:
    glm::ivec3 CellOf(const Vec3& p) const {
        return glm::ivec3(static_cast<int>(std::floor(p.x / cell_)),
                          static_cast<int>(std::floor(p.y / cell_)),
                          static_cast<int>(std::floor(p.z / cell_)));
    }
    static std::int64_t Key(const glm::ivec3& c) {
        return (static_cast<std::int64_t>(c.x + 512) << 20) |
               (static_cast<std::int64_t>(c.y + 512) << 10) | static_cast<std::int64_t>(c.z + 512);
    }

    float cell_;
    std::unordered_map<std::int64_t, std::vector<Vec3>> cells_;
};

}  // namespace

host::Quat PiecePlacement::rotation() const {
    const Vec3 from(0.0f, 1.0f, 0.0f);
    const float d = glm::dot(from, direction);
    if (d < -0.9999f) return host::Quat(0.0f, 1.0f, 0.0f, 0.0f);  // half turn about X
    const Vec3 axis = glm::cross(from, direction);
    return glm::normalize(host::Quat(1.0f + d, axis.x, axis.y, axis.z));
}

SkinSamples::SkinSamples() {
    Take(kDirections);
}

bool SkinSamples::Take(int directions) {
    if (complete()) return true;
    // Directions spread evenly over the sphere (a golden-angle spiral), cast from the middle
    // of the head outward onto the skin.
    const Vec3 centre(0.0f, -0.01f, -0.005f);
    const float golden = host::kPi * (3.0f - std::sqrt(5.0f));
    const int end = std::min(kDirections, cast_ + std::max(directions, 0));
    for (int i = cast_; i < end; ++i) {
        const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / kDirections;
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float a = golden * static_cast<float>(i);
        const Vec3 dir(r * std::sin(a), y, r * std::cos(a));
        // The back of the neck and the underside below it never hold pieces.
        if (dir.z < -0.3f && dir.y < -0.1f) continue;
        const Vec3 p = HeadShape::CrossingBetween(centre + dir * 0.17f, centre, 16);
        if (HeadShape::Distance(centre + dir * 0.17f) <= 0.0f) continue;  // down the neck
        const Vec3 n = HeadShape::Normal(p);
        const FaceRegion region = FaceRegions::Classify(p, n);
        if (region == FaceRegion::None) continue;
        samples_.push_back({p, n, region, Mix32(static_cast<std::uint32_t>(i) * 2654435761u)});
    }
    cast_ = end;
    if (!complete()) return false;
    std::sort(samples_.begin(), samples_.end(),
              [](const Sample& a, const Sample& b) { return a.order < b.order; });
    return true;
}

struct PieceLayout::InShares::State {
    State(const PieceStyle& s, const SkinSamples& k) : style(s), skin(k), roots(s.spacing) {}

    const PieceStyle& style;
    const SkinSamples& skin;
    RootGrid roots;
    size_t next = 0;  // the next sample to go through
    std::vector<PiecePlacement> out;
};

PieceLayout::InShares::InShares(const PieceStyle& style, const SkinSamples& skin)
    : state_(std::make_unique<State>(style, skin)) {}

PieceLayout::InShares::~InShares() = default;

bool PieceLayout::InShares::Place(size_t samples) {
    State& st = *state_;
    const PieceStyle& style = st.style;
    const auto& all = st.skin.samples();
    if (st.next >= all.size()) return true;
    const size_t end = std::min(all.size(), st.next + samples);
    for (; st.next < end; ++st.next) {
        const SkinSamples::Sample& s = all[st.next];
        if (FaceRegions::IsScalp(s.region) != style.hair) continue;
        const float baseLength = style.length[static_cast<size_t>(s.region)];
        // The moustache grows finer and denser than the rest.
        const bool lip = s.region == FaceRegion::UpperLip || s.region == FaceRegion::MouthCorners;
        const float spacing = style.spacing * (lip ? 0.7f : 1.0f);
        if (baseLength <= 0.0f || st.roots.HasRootNear(s.position, spacing)) continue;
        st.roots.Add(s.position);

        const std::uint32_t seed = s.order;
        PiecePlacement piece;
        piece.region = s.region;
        piece.position = s.position;
        piece.length = baseLength * (0.88f + 0.24f * Unit(seed));
        piece.width = style.width * (0.9f + 0.2f * Unit(seed + 1));
        // Long pieces hang: the lean grows with the length.
        const float hang = 28.0f * std::clamp((piece.length - 0.015f) / 0.035f, 0.0f, 1.0f);
        // Never past lying flat, or the tuft would grow into the skin.
        const float tilt =
            glm::radians(std::min(style.tilt + hang + 14.0f * (Unit(seed + 2) - 0.5f), 80.0f));
        const Vec3 flow = FlowOf(s.region, s.position);
        Vec3 along = flow - s.normal * glm::dot(s.normal, flow);
        along = glm::length(along) > 1e-6f ? glm::normalize(along) : Vec3(0, -1, 0);
        // A little sideways scatter keeps rows from looking combed.
        const Vec3 across = glm::cross(s.normal, along);
        along = glm::normalize(along + across * (0.4f * (Unit(seed + 3) - 0.5f)));
        piece.direction = glm::normalize(s.normal * std::cos(tilt) + along * std::sin(tilt));
        st.out.push_back(piece);
    }
    if (st.next < all.size()) return false;
    std::sort(st.out.begin(), st.out.end(), [](const PiecePlacement& a, const PiecePlacement& b) {
        if (a.position.y != b.position.y) return a.position.y < b.position.y;
        return a.position.x < b.position.x;
    });
    return true;
}

std::vector<PiecePlacement> PieceLayout::InShares::Take() {
    return std::move(state_->out);
}

std::vector<PiecePlacement> PieceLayout::For(const PieceStyle& style, const SkinSamples& skin) {
    InShares layout(style, skin);
    layout.Place(skin.samples().size());
    return layout.Take();
}

}  // namespace content
