/*
 * Holds a band of float RGBA pixels that the fill templates blend shapes into, and turns it into
 * 8-bit texture bytes. Polygon gives the signed distance such a fill tests, and Star makes corners
 * that suit it. Painting has to come before ToTexture or WriteBytes, which convert the pixels as
 * they stand.
 */
#include "content/pictures/PixelPainter.h"

#include <algorithm>
#include <cmath>

#include "host/Texture.h"

PixelPainter::PixelPainter(int width, int height) : PixelPainter(width, height, 0, height) {}

// Each row limit is clamped against members set before it, so their declaration order matters.
// Rows 96 to 112 of a 100-row picture become 96 to 100, and a reversed range becomes empty.
PixelPainter::PixelPainter(int width, int height, int firstRow, int endRow)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      firstRow_(std::clamp(firstRow, 0, height_)),
      endRow_(std::clamp(endRow, firstRow_, height_)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(endRow_ - firstRow_),
              host::Vec4(0.0f)) {}

std::shared_ptr<host::Texture> PixelPainter::ToTexture(std::string name) const {
    auto texture = std::make_shared<host::Texture>(width_, height_);
    texture->name = std::move(name);
    WriteBytes(texture->pixels());
    texture->Apply();
    return texture;
}

void PixelPainter::WriteBytes(std::vector<std::uint8_t>& out) const {
    out.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    if (pixels_.empty()) return;
    // One flat loop over the channels, rounded by adding a half (they are never negative),
    // which the compiler turns into vector code: a large panel has a million channels.
    const float* channels = &pixels_.front().x;
    std::uint8_t* bytes = out.data() + static_cast<size_t>(firstRow_) * static_cast<size_t>(width_) * 4;
    for (size_t i = 0; i < pixels_.size() * 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f + 0.5f);
}

// d stays a squared distance until the single square root at the end. Fewer than three corners
// count as far outside, so nothing is painted.
float PixelPainter::Polygon(host::Vec2 p, const std::vector<host::Vec2>& v) {
    if (v.size() < 3) return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const host::Vec2 e = v[j] - v[i];
        const host::Vec2 w = p - v[i];
        const host::Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Counts crossings of a ray to the right: odd means inside.
        const bool c1 = p.y >= v[i].y;
        // An edge includes its lower end but not its upper, so a ray through a corner where the
        // outline carries on upwards is counted once.
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

std::vector<host::Vec2> PixelPainter::Star(host::Vec2 centre, float outer, float inner) {
    std::vector<host::Vec2> corners;
    // Corners lie 36 degrees apart: outer at 90, inner at 126, outer at 162 and so on.
    for (int i = 0; i < 10; ++i) {
        const float angle = host::kPi * 0.5f + static_cast<float>(i) * host::kPi / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back(centre + r * host::Vec2(std::cos(angle), std::sin(angle)));
    }
    return corners;
}
