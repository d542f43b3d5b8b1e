/*
 * Collects the triangles of a frame in one vertex array and describes them as consecutive ranges,
 * the batches. AddQuad and AddSector turn a shape into triangles and pass them to AddItem, which
 * either extends an earlier batch or opens one at the end. The batches cover the vertex array in
 * order and without gaps, and inserting into an early one moves all later ones along.
 */
#include "platform/shared/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace desktop {

void UiMesh::Clear() {
    vertices_.clear();
    batches_.clear();
}

namespace {

// Needs at least one vertex, which AddItem ensures by returning early for an empty item.
host::Rect BoundsOf(const std::vector<UiMesh::Vertex>& vertices) {
    host::Vec2 lo = vertices.front().position, hi = lo;
    for (const UiMesh::Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return {lo, hi - lo};
}

// Whether the insides meet: rectangles that only touch share no pixel.
bool Overlap(const host::Rect& a, const host::Rect& b) {
    const host::Rect both = a.Intersect(b);
    return both.size.x > 0.0f && both.size.y > 0.0f;
}

host::Rect Union(const host::Rect& a, const host::Rect& b) {
    return host::Rect::FromCorners(glm::min(a.min, b.min), glm::max(a.max(), b.max()));
}

}  // namespace

void UiMesh::AddItem(std::uint32_t texture, const host::Rect& clip, Kind kind,
                     const std::vector<Vertex>& item) {
    if (item.empty()) return;
    // Only the part inside the clip can cover anything, so only that part counts when looking for
    // overlaps.
    const host::Rect bounds = BoundsOf(item).Intersect(clip);
    size_t joined = batches_.size();
    // Walks back from the newest batch. With batches A, B and an item matching A, the item joins A
    // only if it does not overlap B; otherwise B would end up drawn over it.
    for (size_t i = batches_.size(); i-- > 0;) {
        const Batch& b = batches_[i];
        if (b.texture == texture && b.clip == clip && b.kind == kind) {
            joined = i;
            break;
        }
        // Tested after the match, since overlapping the batch it joins does no harm: the item goes
        // behind that batch's own vertices and is still drawn later than they are.
        if (Overlap(b.bounds, bounds)) break;
    }
    if (joined == batches_.size()) {
        batches_.push_back({texture, clip, kind, vertices_.size(), 0, bounds});
    } else {
        batches_[joined].bounds = Union(batches_[joined].bounds, bounds);
    }
    Batch& b = batches_[joined];
    vertices_.insert(vertices_.begin() + static_cast<std::ptrdiff_t>(b.first + b.count),
                     item.begin(), item.end());
    b.count += item.size();
    // Keeps the ranges contiguous: with batches at 0 and 6, six vertices added to the first move
    // the second to 12.
    for (size_t i = joined + 1; i < batches_.size(); ++i) batches_[i].first += item.size();
}

void UiMesh::AddQuad(std::uint32_t texture, const host::Rect& clip, const host::Rect& rect,
                     host::Vec2 uvBottomLeft, host::Vec2 uvTopRight, const host::Vec4& color,
                     Kind kind) {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    const host::Vec2 lo = rect.min, hi = rect.max();
    const Vertex bl{lo, uvBottomLeft, color};
    const Vertex br{{hi.x, lo.y}, {uvTopRight.x, uvBottomLeft.y}, color};
    const Vertex tr{hi, uvTopRight, color};
    const Vertex tl{{lo.x, hi.y}, {uvBottomLeft.x, uvTopRight.y}, color};
    AddItem(texture, clip, kind, {bl, br, tr, bl, tr, tl});
}

void UiMesh::AddSector(std::uint32_t texture, const host::Rect& clip, const host::Rect& rect,
                       const host::Rect& uv, const host::Vec4& color, float startDegrees,
                       float sweepDegrees) {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f || sweepDegrees == 0.0f) return;
    sweepDegrees = std::clamp(sweepDegrees, -360.0f, 360.0f);
    const host::Vec2 c = rect.center();
    const host::Vec2 half = rect.size * 0.5f;
    const float toRad = 3.14159265358979f / 180.0f;
    // Between the start, the end and any corner in between the boundary is straight, so those
    // angles are all the fan needs.
    const float dir = sweepDegrees > 0.0f ? 1.0f : -1.0f;
    std::vector<float> steps{0.0f, std::fabs(sweepDegrees)};
    // Visits the corners upper right, upper left, lower left, lower right and keeps those strictly
    // inside the sweep, measured in its direction. On a square with start 90 and sweep -90, the
    // corner at 45 gives (45 - 90) * -1 = 45, so the steps become 0, 45, 90 and the fan has two
    // triangles.
    for (int i = 0; i < 4; ++i) {
        const float cx = (i == 0 || i == 3) ? half.x : -half.x;
        const float cy = (i < 2) ? half.y : -half.y;
        const float corner = std::atan2(cy, cx) / toRad;
        float along = std::fmod((corner - startDegrees) * dir, 360.0f);
        if (along < 0.0f) along += 360.0f;
        if (along > 0.0f && along < std::fabs(sweepDegrees)) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    // Follows the ray at that angle from the centre to whichever edge it meets first. A ray
    // parallel to an axis gets a huge distance for the edges it never reaches, which also avoids
    // dividing by zero.
    auto point = [&](float along) {
        const float a = (startDegrees + dir * along) * toRad;
        const host::Vec2 d(std::cos(a), std::sin(a));
        const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    auto vertex = [&](host::Vec2 p) {
        const host::Vec2 f = (p - rect.min) / rect.size;
        return Vertex{p, uv.min + f * uv.size, color};
    };
    std::vector<Vertex> fan;
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        // Drops slivers, such as when rounding puts a corner next to the start.
        if (steps[i + 1] - steps[i] <= 1e-5f) continue;
        fan.push_back(vertex(c));
        fan.push_back(vertex(point(steps[i])));
        fan.push_back(vertex(point(steps[i + 1])));
    }
    AddItem(texture, clip, Kind::Picture, fan);
}

}  // namespace desktop
