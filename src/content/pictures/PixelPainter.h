#pragma once
// Paints interface pictures in code: shapes given as signed distances (pixels, negative
// inside) are laid one over another with a soft one-pixel edge, so curves and slants come
// out smooth at any size. Coordinates are pixels from the bottom-left corner, y up, the way
// textures are stored.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Math.h"

namespace host {
class Texture;
}

class PixelPainter {
public:
    PixelPainter(int width, int height);
    // Paints only rows [firstRow, endRow) of a picture of that size, the rest left out: a
    // large picture can be painted a band at a time, the same pixels as painted whole.
    PixelPainter(int width, int height, int firstRow, int endRow);

    // Shapes with a true distance are tested a square tile of pixels at a time.
    static constexpr int kTile = 8;

    int width() const { return width_; }
    int height() const { return height_; }
    host::Vec2 centre() const { return {width_ * 0.5f, height_ * 0.5f}; }

    // Lays `colour` over the picture wherever the distance (a callable from a point to its
    // signed distance) is below zero. The shapes are called once per pixel, so they are
    // templates the compiler can inline rather than function objects behind a pointer:
    // painting is what a scene waits for the first time it shows a picture.
    template <class Distance>
    void Fill(const Distance& distance, const host::Vec4& colour) {
        Fill(distance, [&colour](host::Vec2) { return colour; });
    }
    // The same with a colour that varies over the picture (gradients, glows).
    template <class Distance, class Shade>
    requires std::invocable<const Shade&, host::Vec2>
    void Fill(const Distance& distance, const Shade& shade) {
        for (int y = firstRow_; y < endRow_; ++y) {
            host::Vec4* row = Row(y);
            for (int x = 0; x < width_; ++x) {
                const host::Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Half a pixel either side of the edge is blended, which reads as smooth.
                const float cover = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
                if (cover > 0.0f) Blend(row[x], shade(p), cover);
            }
        }
    }

    std::shared_ptr<host::Texture> ToTexture(std::string name) const;
    // The rows painted as 8-bit straight-alpha RGBA, into the same rows of `out`, the whole
    // picture's bytes (resized to fit).
    void WriteBytes(std::vector<std::uint8_t>& out) const;

    // The same for a shape whose distance is a true distance, changing by at most one for each
    // pixel moved (a circle, a box, a segment, a ring, a polygon, and unions and shifts of
    // them): whole tiles of pixels well outside the shape are skipped, and tiles well inside
    // are covered without asking the shape again. Large stretched panels paint several
    // times faster; what they show is the same. The tiles lie on the whole picture's grid,
    // so a band painted alone is tested tile for tile as it would be painted whole.
    template <class Distance, class Shade>
    requires std::invocable<const Shade&, host::Vec2>
    void FillTrueDistance(const Distance& distance, const Shade& shade) {
        // From a tile's centre to its farthest pixel centre, plus the soft edge's half pixel.
        const float reach = (kTile - 1) * 0.5f * 1.41421356f + 0.5f;
        for (int ty = firstRow_ - firstRow_ % kTile; ty < endRow_; ty += kTile) {
            const int y1 = std::min(ty + kTile, height_);
            for (int tx = 0; tx < width_; tx += kTile) {
                const int x1 = std::min(tx + kTile, width_);
                const host::Vec2 centre((tx + x1) * 0.5f, (ty + y1) * 0.5f);
                const float d = distance(centre);
                if (d > reach) continue;
                const bool inside = d < -reach;
                for (int y = std::max(ty, firstRow_); y < std::min(y1, endRow_); ++y) {
                    host::Vec4* row = Row(y);
                    for (int x = tx; x < x1; ++x) {
                        const host::Vec2 p(static_cast<float>(x) + 0.5f,
                                           static_cast<float>(y) + 0.5f);
                        const float cover =
                            inside ? 1.0f : std::clamp(0.5f - distance(p), 0.0f, 1.0f);
                        if (cover > 0.0f) Blend(row[x], shade(p), cover);
                    }
                }
            }
        }
    }
    template <class Distance>
    void FillTrueDistance(const Distance& distance, const host::Vec4& colour) {
        FillTrueDistance(distance, [&colour](host::Vec2) { return colour; });
    }

    // Signed distances of the shapes the pictures are made of, true distances all (inline:
    // they are called once per pixel).
    static float Circle(host::Vec2 p, host::Vec2 centre, float radius) {
        return glm::length(p - centre) - radius;
    }
    static float Box(host::Vec2 p, host::Vec2 centre, host::Vec2 halfSize, float cornerRadius) {
        const float r = std::min({cornerRadius, halfSize.x, halfSize.y});
        const host::Vec2 q = glm::abs(p - centre) - halfSize + host::Vec2(r);
        return glm::length(glm::max(q, host::Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    }
    static float Segment(host::Vec2 p, host::Vec2 a, host::Vec2 b, float halfWidth) {
        const host::Vec2 pa = p - a;
        const host::Vec2 ba = b - a;
        const float len2 = glm::dot(ba, ba);
        const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
        return glm::length(pa - ba * h) - halfWidth;
    }
    // Any simple polygon, corners in either winding.
    static float Polygon(host::Vec2 p, const std::vector<host::Vec2>& corners);
    // A ring between two radii.
    static float Ring(host::Vec2 p, host::Vec2 centre, float radius, float halfWidth) {
        return std::abs(glm::length(p - centre) - radius) - halfWidth;
    }
    // The corners of a five-pointed star pointing up.
    static std::vector<host::Vec2> Star(host::Vec2 centre, float outer, float inner);

private:
    // Lays `src`, covering `cover` of the pixel, over `dst` (straight alpha).
    static void Blend(host::Vec4& dst, const host::Vec4& src, float cover) {
        const float a = src.a * cover;
        if (a >= 1.0f) {
            dst = src;  // opaque: what lay below does not show
            return;
        }
        const float outA = a + dst.a * (1.0f - a);
        if (outA <= 0.0f) return;
        dst = host::Vec4((host::Vec3(src) * a + host::Vec3(dst) * dst.a * (1.0f - a)) / outA, outA);
    }

    host::Vec4* Row(int y) {
        return &pixels_[static_cast<size_t>(y - firstRow_) * static_cast<size_t>(width_)];
    }

    int width_;
    int height_;
    int firstRow_;
    int endRow_;
    std::vector<host::Vec4> pixels_;  // straight alpha, the rows painted
};
