#pragma once
// A small software rasteriser for pictures drawn at start-up: depth-tested triangles with
// colours interpolated across them, soft discs blended on top, and a box-filtered copy into a
// texture (draw at twice the size for smooth edges). Pixel rows run from the bottom up, as
// in host::Texture; a larger depth is nearer the viewer. A copy of some of the rows draws
// just those: a picture can be drawn a band at a time, the same pixels as drawn whole.

#include <cstdint>
#include <vector>

#include "host/Math.h"
#include "host/Texture.h"

namespace content {

class Rasterizer {
public:
    struct Vertex {
        host::Vec3 position;  // x, y in pixels, z depth (larger is nearer)
        host::Vec3 color;
    };

    Rasterizer(int width, int height);
    // One whose rows are made as Clear or ClearRows reach them, from the bottom up: a large
    // canvas's memory is then first touched a share at a time (a browser pays for fresh memory
    // as it is touched). Nothing is drawn on it before every row is.
    struct Unmade {};
    Rasterizer(int width, int height, Unmade);

    int width() const { return width_; }
    int height() const { return height_; }
    // A copy of rows [firstRow, endRow) of this one's, which draws only on them.
    Rasterizer Rows(int firstRow, int endRow) const;

    // Fills with a vertical gradient and clears the depth.
    void Clear(const host::Vec3& bottom, const host::Vec3& top);
    // The same for rows [firstRow, endRow) only: a large picture can be cleared in shares.
    void ClearRows(const host::Vec3& bottom, const host::Vec3& top, int firstRow, int endRow);
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    // A round spot at `depth`, blended by `alpha` and fading at its rim; hidden where
    // something nearer was drawn.
    void DrawDisc(const host::Vec2& center, float radius, float depth, const host::Vec3& color,
                  float alpha);

    // Copies this picture, shrunk by `factor` in each direction (each output pixel the mean
    // of factor x factor pixels), into an RGBA texture of the matching size.
    void Downsample(int factor, host::Texture& out) const;
    // The same for the rows this one draws on (whole output rows of them), into those rows
    // of `out`: a picture's bytes, `channels` to a pixel, `outWidth` pixels to a row.
    void Downsample(int factor, int outWidth, int channels, std::vector<std::uint8_t>& out) const;

private:
    // Draws only on rows [firstRow, endRow).
    Rasterizer(int width, int height, int firstRow, int endRow);
    // Rows [y0, y1] clipped to those this one draws on; false when none is left.
    bool ClipRows(int& y0, int& y1) const;
    size_t At(int x, int y) const {
        return static_cast<size_t>(y - firstRow_) * static_cast<size_t>(width_) +
               static_cast<size_t>(x);
    }

    int width_;
    int height_;
    int firstRow_;
    int endRow_;
    std::vector<host::Vec3> color_;  // the rows drawn on
    std::vector<float> depth_;
};

}  // namespace content
