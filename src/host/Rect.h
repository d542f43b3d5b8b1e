#pragma once
// An axis-aligned rectangle: its lower-left corner and its size.

#include "host/Math.h"

namespace host {

struct Rect {
    Vec2 min{0.0f};
    Vec2 size{0.0f};

    // The rectangle between two corners given in any order.
    static Rect FromCorners(Vec2 a, Vec2 b) {
        const Vec2 lo = glm::min(a, b);
        return {lo, glm::max(a, b) - lo};
    }

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    // The lower and left edges belong to the rectangle, the upper and right ones do not, so
    // rectangles that touch never both contain a point.
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    // Empty (zero size) when they do not overlap.
    Rect Intersect(const Rect& o) const {
        const Vec2 lo = glm::max(min, o.min);
        const Vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return {lo, hi - lo};
    }
    Rect Scaled(float factor) const { return {min * factor, size * factor}; }
    bool operator==(const Rect& o) const { return min == o.min && size == o.size; }
};

}  // namespace host
