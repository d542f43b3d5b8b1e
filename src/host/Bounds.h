#pragma once
// An axis-aligned box, for what a renderer covers. An empty box grows to the first point.

#include "host/Math.h"

namespace host {

struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    bool empty = true;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    void Encapsulate(const Vec3& p) {
        if (empty) {
            min = max = p;
            empty = false;
            return;
        }
        min = glm::min(min, p);
        max = glm::max(max, p);
    }

    // The box around this one's corners after `m` moved them (world bounds of local ones).
    Bounds Transformed(const Mat4& m) const {
        Bounds out;
        if (empty) return out;
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y,
                              (i & 4) ? max.z : min.z);
            out.Encapsulate(Vec3(m * Vec4(corner, 1.0f)));
        }
        return out;
    }
};

}  // namespace host
