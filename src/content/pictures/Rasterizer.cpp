/*
 * Draws triangles and discs in software into two parallel arrays, a colour and a depth per pixel,
 * and shrinks the result to bytes. An object holds rows firstRow_ to endRow_ of a picture whose
 * full width and height it still knows, so callers use whole-picture coordinates and At turns them
 * into array positions. Triangles test and write the depth, while discs test it but leave it as it
 * was, so the order of disc calls shows in the result.
 */
#include "content/pictures/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {
namespace {

using host::Vec2;
using host::Vec3;

// Twice the signed area of the triangle a, b, (x, y): positive when the point lies left of the
// line from a to b, with y upward. For a (0, 0), b (4, 0) and point (1, 2) it is 4 * 2 - 0 * 1 =
// 8.
float Edge(const Vec3& a, const Vec3& b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

}  // namespace

Rasterizer::Rasterizer(int width, int height) : Rasterizer(width, height, 0, height) {}

// Members are initialised in the order the class declares them and lean on earlier ones: height_
// bounds the rows, and the rows size color_. Keep that order.
Rasterizer::Rasterizer(int width, int height, int firstRow, int endRow)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      firstRow_(std::clamp(firstRow, 0, height_)),
      endRow_(std::clamp(endRow, firstRow_, height_)),
      color_(static_cast<size_t>(width_) * static_cast<size_t>(endRow_ - firstRow_), Vec3(0.0f)),
      depth_(color_.size(), -std::numeric_limits<float>::infinity()) {}

Rasterizer::Rasterizer(int width, int height, Unmade)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), firstRow_(0), endRow_(height_) {
    const size_t size = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    // This sets aside capacity and no more; both vectors stay empty until ClearRows resizes them,
    // which then needs no reallocation.
    color_.reserve(size);
    depth_.reserve(size);
}

Rasterizer Rasterizer::Rows(int firstRow, int endRow) const {
    const int first = std::clamp(firstRow, firstRow_, endRow_);
    Rasterizer rows(width_, height_, first, std::clamp(endRow, first, endRow_));
    // Counted from this object's own first row: at width 10 with firstRow_ 20, a band starting at
    // row 25 begins at 50.
    const auto from = static_cast<std::ptrdiff_t>(At(0, rows.firstRow_));
    std::copy_n(color_.begin() + from, rows.color_.size(), rows.color_.begin());
    std::copy_n(depth_.begin() + from, rows.depth_.size(), rows.depth_.begin());
    return rows;
}

bool Rasterizer::ClipRows(int& y0, int& y1) const {
    y0 = std::max(y0, firstRow_);
    y1 = std::min(y1, endRow_ - 1);
    return y0 <= y1;
}

void Rasterizer::Clear(const Vec3& bottom, const Vec3& top) {
    ClearRows(bottom, top, firstRow_, endRow_);
}

void Rasterizer::ClearRows(const Vec3& bottom, const Vec3& top, int firstRow, int endRow) {
    const int first = std::clamp(firstRow, firstRow_, endRow_);
    const int end = std::clamp(endRow, first, endRow_);
    // Rows not made yet are made now.
    if (color_.size() < At(0, end)) {
        // Rows jumped over by this growth get depth 0, not minus infinity, until they are cleared
        // too.
        color_.resize(At(0, end));
        depth_.resize(At(0, end));
    }
    for (int y = first; y < end; ++y) {
        // The gradient runs over the full height, not the band, so bands join without a step. The
        // max avoids dividing by zero on a one-row picture.
        const float t = static_cast<float>(y) / static_cast<float>(std::max(height_ - 1, 1));
        const Vec3 c = bottom + (top - bottom) * t;
        const auto at = static_cast<std::ptrdiff_t>(At(0, y));
        std::fill_n(color_.begin() + at, width_, c);
        std::fill_n(depth_.begin() + at, width_, -std::numeric_limits<float>::infinity());
    }
}

void Rasterizer::DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const float area = Edge(a.position, b.position, c.position.x, c.position.y);
    if (std::abs(area) < 1e-8f) return;
    const int x0 = std::max(
        0, static_cast<int>(std::floor(std::min({a.position.x, b.position.x, c.position.x}))));
    const int x1 =
        std::min(width_ - 1,
                 static_cast<int>(std::ceil(std::max({a.position.x, b.position.x, c.position.x}))));
    int y0 = static_cast<int>(std::floor(std::min({a.position.y, b.position.y, c.position.y})));
    int y1 = static_cast<int>(std::ceil(std::max({a.position.y, b.position.y, c.position.y})));
    if (x0 > x1 || !ClipRows(y0, y1)) return;
    // Dividing by the signed area makes the weights positive inside the triangle for either
    // winding.
    const float inv = 1.0f / area;
    // Barycentric weights change by a constant step per pixel along a row.
    const float stepA = -(c.position.y - b.position.y) * inv;
    const float stepB = -(a.position.y - c.position.y) * inv;
    const float startX = static_cast<float>(x0) + 0.5f;
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // Starting afresh on each row keeps the rounding of the steps within that row, so the
        // weights don't depend on which band draws it.
        float wa = Edge(b.position, c.position, startX, py) * inv;
        float wb = Edge(c.position, a.position, startX, py) * inv;
        bool entered = false;
        size_t i = At(x0, y);
        for (int x = x0; x <= x1; ++x, ++i, wa += stepA, wb += stepB) {
            const float wc = 1.0f - wa - wb;
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) {
                // A triangle is convex: once a row has left it, the row is done.
                if (entered) break;
                continue;
            }
            entered = true;
            const float z = wa * a.position.z + wb * b.position.z + wc * c.position.z;
            // On equal depth the earlier triangle stays, whereas DrawDisc still blends at equal
            // depth.
            if (z <= depth_[i]) continue;
            depth_[i] = z;
            color_[i] = a.color * wa + b.color * wb + c.color * wc;
        }
    }
}

void Rasterizer::DrawDisc(const Vec2& center, float radius, float depth, const Vec3& color,
                          float alpha) {
    if (radius <= 0.0f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(center.x - radius)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(center.x + radius)));
    int y0 = static_cast<int>(std::floor(center.y - radius));
    int y1 = static_cast<int>(std::ceil(center.y + radius));
    if (!ClipRows(y0, y1)) return;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - center.x;
            const float dy = static_cast<float>(y) + 0.5f - center.y;
            const float r = std::sqrt(dx * dx + dy * dy) / radius;
            if (r >= 1.0f) continue;
            const size_t i = At(x, y);
            if (depth < depth_[i]) continue;
            // Full strength up to r = 0.75, then a linear fade: r = 0.875 gives (1 - 0.875) * 4 =
            // 0.5 of alpha.
            const float a = alpha * std::clamp((1.0f - r) * 4.0f, 0.0f, 1.0f);
            color_[i] = color_[i] + (color - color_[i]) * a;
        }
    }
}

void Rasterizer::Downsample(int factor, host::Texture& out) const {
    Downsample(factor, out.width(), out.channels(), out.pixels());
    out.Apply();
}

void Rasterizer::Downsample(int factor, int outWidth, int channels,
                            std::vector<std::uint8_t>& out) const {
    factor = std::max(factor, 1);
    const int w = std::min(outWidth, width_ / factor);
    const int rows = static_cast<int>(out.size()) / std::max(outWidth * channels, 1);
    // Rounding the start up and the end down keeps just the output rows whose source rows are all
    // held here. With factor 2, rows [3, 8) give output rows 2 and 3; source row 3 goes into
    // neither, so bands meant to cover a picture must meet on multiples of the factor.
    const int y0 = (firstRow_ + factor - 1) / factor;
    const int y1 = std::min(rows, endRow_ / factor);
    const float norm = 1.0f / static_cast<float>(factor * factor);
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < w; ++x) {
            Vec3 sum(0.0f);
            for (int sy = 0; sy < factor; ++sy)
                for (int sx = 0; sx < factor; ++sx) sum += color_[At(x * factor + sx, y * factor + sy)];
            const Vec3 c = glm::clamp(sum * norm, Vec3(0.0f), Vec3(1.0f));
            const size_t at =
                (static_cast<size_t>(y) * static_cast<size_t>(outWidth) + static_cast<size_t>(x)) *
                static_cast<size_t>(channels);
            for (int k = 0; k < 3; ++k)
                out[at + static_cast<size_t>(k)] = static_cast<std::uint8_t>(c[k] * 255.0f + 0.5f);
            if (channels == 4) out[at + 3] = 255;
        }
    }
}

}  // namespace content
