#include "platform/shared/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace desktop {

void UiMesh::Clear() {
    vertices_.clear();
    batches_.clear();
}

void UiMesh::Add(std::uint32_t texture, const host::Rect& clip, const Vertex& v) {
    if (batches_.empty() || batches_.back().texture != texture || !(batches_.back().clip == clip))
        batches_.push_back({texture, clip, vertices_.size(), 0});
    vertices_.push_back(v);
    ++batches_.back().count;
}

void UiMesh::AddQuad(std::uint32_t texture, const host::Rect& clip, const host::Rect& rect,
                     host::Vec2 uvBottomLeft, host::Vec2 uvTopRight, const host::Vec4& color,
                     Kind kind) {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    const float k = static_cast<float>(kind);
    const host::Vec2 lo = rect.min, hi = rect.max();
    const Vertex bl{lo, uvBottomLeft, color, k};
    const Vertex br{{hi.x, lo.y}, {uvTopRight.x, uvBottomLeft.y}, color, k};
    const Vertex tr{hi, uvTopRight, color, k};
    const Vertex tl{{lo.x, hi.y}, {uvBottomLeft.x, uvTopRight.y}, color, k};
    for (const Vertex& v : {bl, br, tr, bl, tr, tl}) Add(texture, clip, v);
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
    for (int i = 0; i < 4; ++i) {
        const float cx = (i == 0 || i == 3) ? half.x : -half.x;
        const float cy = (i < 2) ? half.y : -half.y;
        const float corner = std::atan2(cy, cx) / toRad;
        float along = std::fmod((corner - startDegrees) * dir, 360.0f);
        if (along < 0.0f) along += 360.0f;
        if (along > 0.0f && along < std::fabs(sweepDegrees)) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    auto point = [&](float along) {
        const float a = (startDegrees + dir * along) * toRad;
        const host::Vec2 d(std::cos(a), std::sin(a));
        const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    auto vertex = [&](host::Vec2 p) {
        const host::Vec2 f = (p - rect.min) / rect.size;
        return Vertex{p, uv.min + f * uv.size, color, 0.0f};
    };
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        if (steps[i + 1] - steps[i] <= 1e-5f) continue;
        Add(texture, clip, vertex(c));
        Add(texture, clip, vertex(point(steps[i])));
        Add(texture, clip, vertex(point(steps[i + 1])));
    }
}

}  // namespace desktop
